/*
 * Looks up translation-table texts by row and language column, giving an empty string for any row
 * or column outside the table.
 */
#include "i18n/Language.h"

#include "i18n/TranslationTable.h"

namespace varmex {

std::string translateIn(int language, int row) {
  if (row < 0 || row >= kTranslationRows || language < 0 || language >= kTranslationColumns) return {};
  return TranslationTable[row][language];
}

std::string translate(const State& state, int row) { return translateIn(state.shell.LangIndex, row); }

bool isProgramLanguage(int language) { return language == 0 || language == 1 || language == 2 || language == 6; }

}  // namespace varmex
