#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace varmex {

// The code pages older Windows installations wrote text files in ("ANSI"): Cyrillic and Western European.
enum class LegacyCodePage { Windows1251, Windows1252 };

// "Windows-1251", "Windows-1252".
const char* codePageName(LegacyCodePage codePage);
// The legacy code page of a locale ("ru_RU", "de-DE", "en"): Windows-1251 for the languages written in
// Cyrillic, Windows-1252 for the others.
LegacyCodePage legacyCodePageOfLocale(std::string_view localeName);
// Which legacy code page `bytes` (not UTF-8) were most likely written in. Words written in Cyrillic are runs of
// letters from the upper half of the code page; Western words hold single accented letters among Latin
// ones. `fallback` when the text does not tell (no letters from the upper half, or as many hints each way).
LegacyCodePage guessLegacyCodePage(std::string_view bytes, LegacyCodePage fallback);

// True when `bytes` is well-formed UTF-8.
bool isValidUtf8(std::string_view bytes);
// Bytes of a legacy code page to UTF-8.
std::string legacyToUtf8(std::string_view bytes, LegacyCodePage codePage);
std::string cp1251ToUtf8(const std::string& bytes);
// Text files: UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark is dropped), otherwise the legacy
// code page the content points to (`fallback` when it does not tell). `used`, when given, is set to the legacy
// code page that was used, or to none for UTF-8.
std::string decodeTextFile(const std::string& bytes, LegacyCodePage fallback = LegacyCodePage::Windows1251,
                           std::optional<LegacyCodePage>* used = nullptr);
// Reads a whole file (`path` in UTF-8) as bytes; false when it cannot be opened or read, or is a folder.
bool readFileBytes(const std::string& path, std::string& out);
// UTF-8 to code points (invalid bytes become U+FFFD) and back.
std::u32string utf8ToU32(const std::string& text);
std::string u32ToUtf8(const std::u32string& text);

}  // namespace varmex
