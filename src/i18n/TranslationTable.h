#pragma once

namespace varmex {

constexpr int kTranslationRows = 310;
constexpr int kTranslationColumns = 8;  // English, Russian, German, Hungarian, Romanian, Finnish, Japanese, empty

// Every user-visible text that follows the interface language, UTF-8; "" is an empty cell.
extern const char* const TranslationTable[kTranslationRows][kTranslationColumns];

}  // namespace varmex
