/*
 * Checks that cell text is read as a number with either '.' or ',' as the decimal mark, and that a
 * column of a text grid is classed as numeric or as text. cellNumber is run over a table of texts
 * and expected values. isNumericColumn is run on a small grid with both separators.
 */
#include <gtest/gtest.h>

#include "charts/CellNumbers.h"

using namespace varmex;

// A recording made where the comma is the decimal separator charts everywhere: "." and "," both separate the
// decimals, whatever the user's locale (the program never writes thousands separators).
TEST(CellNumbersTest, NumbersWithADecimalPointOrComma) {
  struct Case {
    const char* text;
    char separator;
    std::optional<double> value;
  };
  // Text is refused when it has leading or trailing spaces, an exponent, a second separator or a
  // unit, and so is empty text or a lone minus.
  const Case cases[] = {
      {"12.5", '.', 12.5},
      {"12.5", ',', 12.5},
      {"12,5", ',', 12.5},
      {"12,5", '.', 12.5},
      {"-0,25", '.', -0.25},
      {"-200", '.', -200},
      {"1000", ',', 1000},
      {"0.33", '.', 0.33},
      {"-0,5", ',', -0.5},
      {".5", '.', 0.5},
      {"5.", '.', 5},
      {"", '.', std::nullopt},
      {"-", '.', std::nullopt},
      {"1.2.3", '.', std::nullopt},
      {"1,2.3", ',', std::nullopt},
      {"heating", '.', std::nullopt},
      {"1e3", '.', std::nullopt},
      {" 12", '.', std::nullopt},
      {"12 V", '.', std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(cellNumber(c.text, c.separator), c.value) << c.text << " " << c.separator;
}

TEST(CellNumbersTest, AColumnWithDecimalsIsNumericInBothLocalesAndTextStaysText) {
  TextGrid table(5, 4);
  const char* rows[][3] = {{"Stage", "Voltage", "Flame"},
                           {"heating", "12.5", "-20"},
                           {"work", "12.25", ""},
                           {"work", "", "101"},
                           {"cooling", "13", "99"}};
  // The texts go into grid columns 1 to 3, so column 0 stays empty.
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 3; ++c) table.setCell(c + 1, r, rows[r][c]);
  for (char separator : {'.', ','}) {
    // Columns 2 and 3 each hold a header word and an empty cell yet count as numeric, so neither
    // the first row nor a blank cell decides the column.
    EXPECT_FALSE(isNumericColumn(table, 1, separator));
    EXPECT_TRUE(isNumericColumn(table, 2, separator)) << separator;
    EXPECT_TRUE(isNumericColumn(table, 3, separator));
  }
  // Writes "12,75" into the row that held the empty Voltage cell.
  table.setCell(2, 3, "12,75");  // a decimal comma counts in every locale
  EXPECT_TRUE(isNumericColumn(table, 2, '.'));
  EXPECT_TRUE(isNumericColumn(table, 2, ','));
}
