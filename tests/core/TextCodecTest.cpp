#include <gtest/gtest.h>

#include <optional>

#include "core/TextCodec.h"

using namespace varmex;

TEST(TextCodec, Utf8IsKeptAndABomDropped) {
  EXPECT_EQ(decodeTextFile("\xEF\xBB\xBF\xD0\x9F\x09"), "\xD0\x9F\x09");
  EXPECT_TRUE(isValidUtf8("plain ascii\x0B"));
}

TEST(TextCodec, InvalidUtf8IsReadAsWindows1251) {
  // "Привет" in Windows-1251, and the byte 0xB9 (numero sign).
  EXPECT_EQ(decodeTextFile("\xCF\xF0\xE8\xE2\xE5\xF2\xB9"), "Привет№");
  EXPECT_FALSE(isValidUtf8("\xC0\x80"));  // overlong
}

TEST(TextCodec, CodePointsRoundTrip) {
  const std::string text = "a°Ж日";
  EXPECT_EQ(utf8ToU32(text), U"a°Ж日");
  EXPECT_EQ(u32ToUtf8(utf8ToU32(text)), text);
}

// Files that are not UTF-8 come from older Windows installations: Cyrillic words are runs of letters from the
// upper half, Western words hold single accented letters among Latin ones; when the text does not tell, the
// user's code page decides.
TEST(TextCodec, TheLegacyCodePageFollowsTheWords) {
  const struct {
    const char* bytes;
    LegacyCodePage fallback;
    const char* text;
    LegacyCodePage used;
  } cases[] = {
      {"\xD2\xE5\xEC\xEF\xE5\xF0\xE0\xF2\xF3\xF0\xE0 \xEA\xE0\xEC\xE5\xF0\xFB", LegacyCodePage::Windows1252,
       "Температура камеры", LegacyCodePage::Windows1251},
      {"T\xE2\xFB\xF5 \xB0\x43", LegacyCodePage::Windows1252, "Tвых °C", LegacyCodePage::Windows1251},
      {"\xD6ldruck, L\xFC\x66ter, Gr\xF6\xDF\x65", LegacyCodePage::Windows1251, "Öldruck, Lüfter, Größe",
       LegacyCodePage::Windows1252},
      {"Temp\xE9rature \xE9lev\xE9\x65 \x80", LegacyCodePage::Windows1251, "Température élevée €",
       LegacyCodePage::Windows1252},
      {"Druck \xE4", LegacyCodePage::Windows1252, "Druck ä", LegacyCodePage::Windows1252},
      {"Druck \xE4", LegacyCodePage::Windows1251, "Druck д", LegacyCodePage::Windows1251},
  };
  for (const auto& c : cases) {
    std::optional<LegacyCodePage> used;
    EXPECT_EQ(decodeTextFile(c.bytes, c.fallback, &used), c.text);
    EXPECT_EQ(used, c.used) << c.text;
  }
  std::optional<LegacyCodePage> used = LegacyCodePage::Windows1251;
  EXPECT_EQ(decodeTextFile("Öl", LegacyCodePage::Windows1252, &used), "Öl");
  EXPECT_FALSE(used);  // UTF-8
}

TEST(TextCodec, TheUsersLegacyCodePageComesFromTheLocale) {
  const std::pair<const char*, LegacyCodePage> cases[] = {
      {"ru_RU", LegacyCodePage::Windows1251}, {"uk-UA", LegacyCodePage::Windows1251},
      {"BG", LegacyCodePage::Windows1251},    {"de_DE", LegacyCodePage::Windows1252},
      {"en_US", LegacyCodePage::Windows1252}, {"ja_JP", LegacyCodePage::Windows1252},
      {"C", LegacyCodePage::Windows1252},     {"", LegacyCodePage::Windows1252},
  };
  for (const auto& [locale, codePage] : cases) EXPECT_EQ(legacyCodePageOfLocale(locale), codePage) << locale;
  EXPECT_STREQ(codePageName(LegacyCodePage::Windows1252), "Windows-1252");
}
