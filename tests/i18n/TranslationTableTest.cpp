/*
 * Checks the 310-by-8 translation table as plain data. Every cell must be non-null, valid UTF-8
 * and free of characters below a space, and each column must follow a fixed filling pattern of
 * empty and filled cells. Further tests pin exact cells, the English leading and trailing blanks
 * in every translation, the equal widths of padded caption pairs, and the digit rows. The helpers
 * in the anonymous namespace name the columns and state which cells must hold text, and each test
 * walks the rows against them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/TextCodec.h"
#include "i18n/TranslationTable.h"

using namespace varmex;

namespace {

// The enumerators follow the table's column indices 0 to 7, so a name can index TranslationTable
// directly; Spare is 7.
enum Column { English, Russian, German, Hungarian, Romanian, Finnish, Japanese, Spare };

// Builds a std::string from the stored pointer, so it relies on the non-null check made in the
// first test.
std::string cell(int row, int column) { return TranslationTable[row][column]; }

// Which cells hold a text; everything else must be empty.
bool shouldHoldText(int row, int column) {
  // These rows are rejected before the column switch, so even English and Russian must be empty
  // there.
  static const std::set<int> emptyEverywhere = {41, 42, 48, 49, 71, 72, 77, 259};
  if (emptyEverywhere.count(row)) return false;
  // Example: row 35 in German is not in the empty-everywhere set, but it is in German's own set,
  // so the cell must be empty. Row 9 in Romanian must hold text.
  switch (column) {
    case English:
    case Russian:
      return true;
    case German:
      return !std::set<int>{35, 36, 79, 309}.count(row);
    case Japanese:
      return !std::set<int>{9, 78, 309}.count(row);
    case Hungarian:
      return row == 0 || row == 1;
    case Romanian:
    case Finnish:
      return row == 0 || row == 9;
    // Spare falls here, so column 7 must be empty in every row.
    default:
      return false;
  }
}

// These are the broadly filled columns. The blank, width and digit tests walk only these, which
// keeps the sparsely filled Hungarian, Romanian and Finnish columns out of those checks.
constexpr int kFilledLanguages[] = {English, Russian, German, Japanese};

}  // namespace

TEST(TranslationTable, EveryCellIsValidUtf8WithoutControlCharacters) {
  // Fixing the sizes at compile time makes the loops bounded by kTranslationRows and
  // kTranslationColumns cover exactly the array.
  static_assert(kTranslationRows == 310 && kTranslationColumns == 8);
  static_assert(sizeof(TranslationTable) / sizeof(TranslationTable[0]) == 310);
  for (int row = 0; row < kTranslationRows; ++row)
    for (int column = 0; column < kTranslationColumns; ++column) {
      SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
      // ASSERT ends the test on a null cell before cell() turns it into a std::string.
      ASSERT_NE(TranslationTable[row][column], nullptr);
      const std::string text = cell(row, column);
      EXPECT_TRUE(isValidUtf8(text));
      // Every decoded code point must be U+0020 or above, which rules out tabs, newlines and other
      // control characters.
      for (char32_t c : utf8ToU32(text)) EXPECT_GE(c, U' ');
    }
}

TEST(TranslationTable, EmptyCellsFollowTheColumnFilling) {
  for (int row = 0; row < kTranslationRows; ++row)
    for (int column = 0; column < kTranslationColumns; ++column)
      EXPECT_EQ(!cell(row, column).empty(), shouldHoldText(row, column))
          << "row " << row << " column " << column << ": \"" << cell(row, column) << "\"";
}

TEST(TranslationTable, FixedCells) {
  struct Case {
    int row, column;
    const char* text;
  };
  const Case cases[] = {
      // The languages' own names.
      {0, English, "English"}, {0, Russian, "Русский"}, {0, German, "German"}, {0, Hungarian, "Hungarian"},
      {0, Romanian, "Romanian"}, {0, Finnish, "Finnish"}, {0, Japanese, "Japanese"},
      {1, Hungarian, "Paraméterek"},
      {9, Romanian, "Versiune greșită. Vă rugăm să selectati un alt profil"},
      {9, Finnish, "バージョンが違います。他の機種を選択してください"},
      // Russian texts that do not follow the English meaning.
      {6, Russian, "Выбран профиль: "}, {7, Russian, "Устройство не отвечает"}, {46, Russian, "АВТОПОИСК"},
      {309, English, "T cabin"}, {309, Russian, "Т кабины"},
      {78, English, "-"}, {78, Russian, "-"}, {78, German, "-"},
      // English texts other code and log lines rely on, blanks included.
      {7, English, "No connection. Possible profile not selected"},
      {9, English, "Wrong version. Select enother profile"},
      {35, English, "Nominal voltage CU"}, {38, English, "Error"}, {39, English, "Warning"},
      {40, English, "Information"}, {46, English, "AUTO SEARCH"}, {187, English, " minutes"},
      {298, English, "hyst upper limit  "}, {300, English, "hyst lower limit  "},
      {302, English, "Value      "}, {303, English, "Time       "}, {305, English, "Read "},
  };
  // Each expectation compares a std::string with a const char*, so it checks content, not
  // pointers.
  for (const Case& c : cases) EXPECT_EQ(cell(c.row, c.column), c.text) << "row " << c.row << " column " << c.column;
}

TEST(TranslationTable, TranslationsKeepTheEnglishLeadingAndTrailingBlanks) {
  // Rows 6, 8, 298, 300, 302, 303, 305 and 187 are among them; make sure the walk below sees them.
  for (int row : {6, 8, 187, 298, 300, 302, 303, 305}) {
    const std::string english = cell(row, English);
    // Guard for the walk below: each listed English text must have a blank at its start or end, so
    // the blank rule is really exercised on them.
    EXPECT_TRUE(english.front() == ' ' || english.back() == ' ') << "row " << row;
  }
  for (int row = 0; row < kTranslationRows; ++row) {
    const std::string english = cell(row, English);
    // Skipping empty English texts, and empty translations below, means front() and back() are
    // called only on non-empty strings.
    if (english.empty()) continue;
    for (int column : kFilledLanguages) {
      const std::string text = cell(row, column);
      if (text.empty()) continue;
      // Example: row 187 in English is " minutes", so every filled translation of it must also
      // start with a blank and not end with one.
      EXPECT_EQ(text.front() == ' ', english.front() == ' ') << "row " << row << " column " << column;
      EXPECT_EQ(text.back() == ' ', english.back() == ' ') << "row " << row << " column " << column;
    }
  }
}

TEST(TranslationTable, PaddedCaptionPairsLineUpInEveryLanguage) {
  // The hysteresis limits and the value/time captions stand above each other.
  const std::pair<int, int> pairs[] = {{298, 300}, {302, 303}};
  // Widths are counted in code points, not bytes, so a two-byte Cyrillic letter counts once, just
  // as a Latin one does.
  for (auto [upper, lower] : pairs)
    for (int column : kFilledLanguages)
      EXPECT_EQ(utf8ToU32(cell(upper, column)).size(), utf8ToU32(cell(lower, column)).size())
          << "rows " << upper << "/" << lower << " column " << column;
}

TEST(TranslationTable, DigitRowsHoldTheirNumberInEveryLanguage) {
  // Example: row 235 must read "5" in every filled language.
  for (int row = 230; row <= 240; ++row)
    for (int column : kFilledLanguages) EXPECT_EQ(cell(row, column), std::to_string(row - 230)) << "row " << row;
}
