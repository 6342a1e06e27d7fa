/*
 * Checks the seventeen-value chart settings text: six axis positions, ten colours and a language.
 * The settings are written with CRLF, read back, read with loose white space, and refused at the
 * offending line. parseChartSettings fills the problem it is given with a line and a text when it
 * refuses.
 */
#include <gtest/gtest.h>

#include "charts/ChartSettingsFile.h"

using namespace varmex;

TEST(ChartSettingsFileTest, SeventeenLinesWithCrLfInTheirOrder) {
  ChartSettings s;
  s.positions = {100, 10, 0, 0, 60, 600};
  // Includes a negative colour, so signed values must survive the round trip.
  s.colors = {255, 65280, 16711680, -16777201, 0, 1, 2, 3, 4, 5};
  s.language = 6;
  const std::string text = formatChartSettings(s);
  EXPECT_EQ(
      text,
      "100\r\n10\r\n0\r\n0\r\n60\r\n600\r\n255\r\n65280\r\n16711680\r\n-16777201\r\n0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n"
      "6\r\n");
  ChartSettingsProblem problem;
  EXPECT_EQ(parseChartSettings(text, problem), s);
}

TEST(ChartSettingsFileTest, ValuesMaySitOnAnyWhiteSpace) {
  ChartSettingsProblem problem;
  // A byte-order mark from a text editor is no value.
  const auto s =
      parseChartSettings("\xEF\xBB\xBF 100 10\t0\n0 60\n600\r\n+1 2 3 4 5 6 7 8 9 -10\n\n 7 and more", problem);
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->positions, (std::array<int, 6>{100, 10, 0, 0, 60, 600}));
  EXPECT_EQ(s->colors[0], 1);
  EXPECT_EQ(s->colors[9], -10);
  EXPECT_EQ(s->language, 7);
}

TEST(ChartSettingsFileTest, AFileWithoutSeventeenWholeNumbersIsRefusedAtItsLine) {
  struct Case {
    const char* text;
    int line;
    const char* bad;
  };
  const Case cases[] = {
      {"", 1, ""},
      {"100\r\n10\r\n0\r\n0\r\n60\r\n600\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n", 17, ""},
      {"100\r\n10\r\n1.5\r\n", 3, "1.5"},
      {"100\n10\n0\n0\n60\n600\nred\n", 7, "red"},
      {"100\n10\n0\n0\n60\n600\n1\n2\n3\n4\n5\n6\n7\n8\n9\n99999999999\n0\n", 16, "99999999999"},
      {"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 --3", 1, "--3"},
      {"1\n2\n\n\n", 3, ""},
      {"1\n2\n\xEF\xBB\xBF"
       "3\n",
       3,
       "\xEF\xBB\xBF"
       "3"},
  };
  for (const Case& c : cases) {
    ChartSettingsProblem problem;
    EXPECT_FALSE(parseChartSettings(c.text, problem).has_value()) << c.text;
    EXPECT_EQ(problem.line, c.line) << c.text;
    EXPECT_EQ(problem.text, c.bad) << c.text;
  }
}
