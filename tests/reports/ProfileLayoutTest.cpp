// The report drawn from the profile's report lines: its geometry as drawing operations.
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "reports/CreateReport.h"
#include "reports/LayoutCode.h"

namespace varmex::test {
namespace {

using Lines = std::vector<std::string>;
// Every page begins with these three operations; body() checks them and strips them, so each test
// compares only what its report lines add.
const std::string kPage = "fill 0 0 1920 1080 FFFFFF";
const std::string kBorder = "box 628 60 1293 1940";
const std::string kLogo = "image logo 658 80";
// The date line that opens the body when the report begins with a text line;
// AHeaderAsFirstLineTakesPositionZero shows it left out when a header comes first.
const std::string kDate = "17.05.2024    9:05";

struct ProfileLayoutTest : ReportFixture {
  // These bytes give the worked values below: a4 = 137, a5*256+a6 = 28*256+97 = 7265 seconds,
  // shown as 2h. 1m., a7/3 = 10/3, shown as 3.33, and a8 to a15 hold 10 to 17 for the table cells.
  ProfileLayoutTest() {
    // Kind 5; counters from byte 4 on.
    s.device.MemoryImage = {0, 0, 5, 1, 137, 0x1C, 0x61, 10, 11, 12, 13, 14, 15, 16, 17};
  }
  // Calls CreateReport directly instead of waiting for the report timer, so each call reflects the
  // report lines and memory image set up to that point.
  std::shared_ptr<ReportDocument> report() { return CreateReport(core, program.MathParser); }
  // The operations after the page, its border and the logo.
  Lines body() {
    // A null report is recorded as a failure and gives an empty body, which the tests that index
    // the result guard against.
    auto r = report();
    EXPECT_TRUE(r);
    if (!r) return {};
    Lines all = ops(*r, 0);
    EXPECT_EQ(Lines(all.begin(), all.begin() + 3), (Lines{kPage, kBorder, kLogo}));
    return Lines(all.begin() + 3, all.end());
  }
};

// Each shape is covered by a few codes, together with mixed codes such as 1105 and 10105 and the
// empty code, none of which has a shape.
TEST(LayoutCodeTest, ShapesAreReadFromTheEndOfTheCode) {
  using S = LayoutCode::Shape;
  const struct {
    const char* code;
    S shape;
  } cases[] = {
      {"5", S::Text},         {"05", S::Text},         {"105", S::Text},         {"1005", S::ColumnHeader},
      {"0005", S::RowHeader}, {"20005", S::RowHeader}, {"c411005", S::WholeRow}, {"22205", S::Cell},
      {"c2205", S::WholeRow}, {"1105", S::None},       {"10105", S::None},       {"", S::None},
  };
  for (const auto& c : cases) {
    const std::string code = c.code;
    EXPECT_EQ(LayoutCode(code).shape(), c.shape) << code;
  }
  const std::string four = "7005";
  EXPECT_EQ(LayoutCode(four).c(5), '7') << "c5 of a four-character code is its first character";
  // Z maps to 35, the last base-36 digit, while a lowercase letter maps to 0.
  EXPECT_EQ(LayoutCode::number('Z'), 35);
  EXPECT_EQ(LayoutCode::number('z'), 0);
  const std::string code15 = "15";
  // The kind is the code's last character, so code 15 is selected by kind 5.
  EXPECT_TRUE(LayoutCode(code15).belongsTo("5"));
  EXPECT_FALSE(LayoutCode(code15).belongsTo("15")) << "only one-character kinds select lines";
}

// The whole row c111005 with a8 fills row 1 from column 1 on, giving bytes 8 and 9 (11 and 12).
// The cell 22205 with a4/8 gives 137/8 = 17.125 in row 2, column 2. Row 2, column 1 stays an empty
// box.
TEST_F(ProfileLayoutTest, TitleValueLinesSectionsAndTableAreDrawnWhereTheyBelong) {
  reportLine("Operation report", "05");
  reportLine("Starts", "15", "a4");
  reportLine("Other kind", "16", "a4");
  reportLine("Hours", "15", "a5*256+a6", "1");
  reportLine("Faults", "05");
  reportLine("Breaks", "15", "a7/3");
  reportLine("Low", "1005");
  reportLine("High", "2005");
  reportLine("Hours", "10005");
  reportLine("Starts", "20005");
  reportLine("", "c111005", "a8");
  reportLine("", "22205", "a4/8");
  EXPECT_EQ(body(),
            (Lines{
                "text 806 80 11 regular " + kDate, "text 806 102 14 bold Operation report",
                "text 806 130 12 regular Starts: 137", "text 806 154 12 regular Hours: 2h. 1m. ",
                "text 648 196 9 bold Faults",  // a blank line before the first section
                "text 648 214 9 regular              Breaks: 3.33",
                // W = Nearest(475 / 3) = 158; double borders right of column 0 and under row 0
                "box 648 232 956 249", "box 956 232 1114 249", "text 961 232 9 bold Low", "box 1113 232 1271 249",
                "text 1118 232 9 bold High", "box 648 249 956 266", "text 653 249 9 bold Hours", "box 956 249 1114 266",
                "text 961 249 9 regular 11", "box 1113 249 1271 266", "text 1118 249 9 regular 12",
                "box 648 265 956 282", "text 653 265 9 bold Starts", "box 956 265 1114 282", "box 1113 265 1271 282",
                "text 1118 265 9 regular 17.125",  // a single cell keeps all its decimals
            }));
  // Drawing a kind 5 report logs the version read from byte 2 of the image.
  EXPECT_EQ(memo(), (Lines{"Black box version: 5"}));
}

TEST_F(ProfileLayoutTest, WithoutTextLinesTheTableStartsAt80) {
  reportLine("Low", "1005");
  reportLine("Hours", "10005");
  // With one column header, W = Nearest(475 / 2) = 238, so the header column runs from 648 to 1036
  // and the data column from 1036 to 1274.
  EXPECT_EQ(body(), (Lines{"box 648 80 1036 97", "box 1036 80 1274 97", "text 1041 80 9 bold Low",
                           "box 648 97 1036 114", "text 653 97 9 bold Hours", "box 1036 97 1274 114"}));
}

TEST_F(ProfileLayoutTest, WithoutHeadersOnlyTheCornerBoxIsDrawnBelowTheLastLine) {
  reportLine("Title", "05");
  EXPECT_EQ(body(), (Lines{"text 806 80 11 regular " + kDate, "text 806 102 14 bold Title", "box 648 130 1273 147"}));
}

TEST_F(ProfileLayoutTest, AHeaderAsFirstLineTakesPositionZero) {
  reportLine("Low", "1005");
  reportLine("Starts", "15", "a4");
  const Lines b = body();
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(b[0], "text 806 80 12 regular Starts: 137") << "no date line, and the first text line is of size 12";
}

TEST_F(ProfileLayoutTest, RowHeadersAloneDrawOnlyTheHeaderColumn) {
  reportLine("One", "10005");
  reportLine("Two", "20005");
  // With no column header, the header column takes the whole width, from 648 to 1273.
  EXPECT_EQ(body(), (Lines{"box 648 80 1273 97", "box 648 97 1273 114", "text 653 97 9 bold One",
                           "box 648 113 1273 130", "text 653 113 9 bold Two"}));
}

TEST_F(ProfileLayoutTest, AWholeRowMovesByItsStrideFromColumnToColumn) {
  for (const char* header : {"1005", "2005", "3005"}) reportLine("C", header);
  reportLine("R", "10005");
  reportLine("", "c411005", "a4");
  Lines values;
  for (const std::string& op : body())
    if (op.find("regular") != std::string::npos) values.push_back(op.substr(op.rfind(' ') + 1));
  EXPECT_EQ(values, (Lines{"137", "11", "15"})) << "bytes 4, 8 and 12: offsets 0, 4 and 8";
}

// 3599.9 seconds is 59.998 minutes, which rounds to 60 without carrying into the hours. A negative
// duration shows its sign on both parts. Language 2 uses the same units as language 0.
TEST_F(ProfileLayoutTest, DurationsRoundTheMinutesAndSpeakTheLanguage) {
  const struct {
    int language;
    const char* formula;
    const char* shown;
  } cases[] = {
      {0, "3599.9", "Time: 0h. 60m. "},
      {1, "3599.9", "Time: 0ч. 60м. "},
      {2, "7200", "Time: 2h. 0m. "},
      {0, "-5400", "Time: -1h. -30m. "},
  };
  // Each case clears the lines first, so the body holds only the date line and one duration line,
  // which is drawn in title style at index 1.
  for (const auto& c : cases) {
    s.profile.reportLines.clear();
    s.shell.LangIndex = c.language;
    reportLine("Time", "15", c.formula, "1");
    const Lines b = body();
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(b.at(1), std::string("text 806 102 14 bold ") + c.shown) << c.formula;
  }
}

// 137/3 = 45.666... is shown with two decimals and the user's comma. The twenty-digit hex literal
// fails to evaluate, so its value is shown as dashes.
TEST_F(ProfileLayoutTest, ValuesUseTheUsersDecimalSeparatorAndAFailingFormulaShowsDashes) {
  s.shell.decimalSeparator = ',';
  reportLine("T", "05");
  reportLine("Third", "15", "a4/3");
  reportLine("Huge", "15", "$FFFFFFFFFFFFFFFFFFFF");
  const Lines b = body();
  EXPECT_EQ(b.at(2), "text 806 130 12 regular Third: 45,67");
  EXPECT_EQ(b.at(3), "text 806 154 12 regular Huge: ---");
}

TEST_F(ProfileLayoutTest, AReportWithEntryFieldsHasOnePageThreeTimesItsSize) {
  reportLine("T", "05");
  auto r = report();
  ASSERT_TRUE(r);
  // The output page is 1995 by 2820, three times the 665 by 940 area of the display page.
  EXPECT_EQ(r->pages, (std::vector<OutputPage>{{0, {628, 60, 665, 940}, 1995, 2820}}));
  EXPECT_EQ(r->display, (std::vector<DisplayPage>{{0, {628, 60, 665, 940}, 628, 60}}));
  EXPECT_EQ(r->displayWidth, 1920);
  EXPECT_EQ(r->displayHeight, 1080);
  ASSERT_EQ(r->entryFields.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    // The four entry fields stack 24 pixels apart on the page, while their text positions step by
    // 22 from y = 70.
    EXPECT_EQ(r->entryFields[i].box, (PixelRect{1011, 129 + 24 * i, 240, 24}));
    EXPECT_EQ(r->entryFields[i].textX, 400);
    EXPECT_EQ(r->entryFields[i].textY, 70 + 22 * i);
  }
  EXPECT_EQ(r->entryFontSize, 12);
  EXPECT_EQ(r->title, "Report") << "no identity known";
}

}  // namespace
}  // namespace varmex::test
