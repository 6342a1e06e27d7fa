/*
 * Tests the core's chart commands against a small live table. Double-clicks on the table take or
 * release a column's line, and Ctrl moves the X axis. Clicks on the line list choose the shown
 * lines and fit the left axis, Clear releases lines, and the settings file is read at chart
 * creation and written at destroy. ChartFixture builds a Program over a fake port, a virtual event
 * loop and a view that logs every notice, then fills the profile and the table. SettingsFixture
 * adds a folder of its own per test for the settings files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "charts/ChartHandlers.h"
#include "charts/ChartLines.h"
#include "charts/FormChart.h"
#include "control/ChartCommands.h"
#include "control/Commands.h"
#include "control/Program.h"
#include "core/FakePort.h"
#include "core/VirtualEventLoop.h"
#include "i18n/AppTexts.h"
#include "TestFolder.h"

using namespace varmex;
namespace fs = std::filesystem;

namespace {

// Logs each chart and parameter notice as text, so a test can check which notices a command sent
// and in what order; info lines read back in the tests start with the "T" that timeText gives,
// followed by two spaces.
struct RecordingView : View {
  std::vector<std::string> notices;
  std::string timeText() override { return "T"; }
  void chartPointAdded(int k) override { notices.push_back("point " + std::to_string(k)); }
  void chartSeriesReplaced(int k) override { notices.push_back("replaced " + std::to_string(k)); }
  void chartAxesChanged() override { notices.push_back("axes"); }
  void chartLookChanged() override { notices.push_back("look"); }
  void parameterListChanged() override { notices.push_back("parameters"); }
};

// A core whose live table holds a small session: Stage (text), Time (the X axis), Voltage, Flame.
struct ChartFixture : ::testing::Test {
  FakePort port;
  VirtualEventLoop loop;
  RecordingView view;
  // Members are initialised in declaration order, so program must come before core and s, which
  // are references into it.
  Program program{port, loop, view, "/nonexistent"};
  Core& core = program.core;
  State& s = core.state;

  // Table column c + 1 holds profile column c and table column 0 is left free, so table column 3
  // is Voltage and table column 2 is Time, the X axis.
  void SetUp() override {
    const char* names[] = {"Stage", "Time", "Voltage", "Flame"};
    for (const char* name : names) s.profile.columns.push_back({0, name, "", "a1"});
    s.profile.XAxisColumn = 1;  // Time
    TextGrid& t = s.grids.StringGrid1;
    t.resize(1, 5);
    for (int c = 0; c < 4; ++c) t.setCell(c + 1, 0, names[c]);
    addRow({"heating", "1", "12.5", "-20"});
    addRow({"heating", "2", "12.25", "35"});
    addRow({"work", "3", "", ""});  // a row whose frame has not been read out yet
    addRow({"work", "4", "13", "101.5"});
  }
  // Each cell goes from table column 1 onward, matching the header row, on the newly appended last
  // row.
  void addRow(std::initializer_list<const char*> cells) {
    TextGrid& t = s.grids.StringGrid1;
    t.appendRow();
    int c = 1;
    for (const char* cell : cells) t.setCell(c++, t.rowCount() - 1, cell);
  }
  // Copies line k's points as (x, y) pairs so they compare directly with a Points list.
  std::vector<std::pair<double, double>> points(int k) const {
    std::vector<std::pair<double, double>> out;
    for (const ChartPoint& p : s.chart.ChartSeries[k]) out.emplace_back(p.x, p.y);
    return out;
  }
  // Empty when no info line has been logged yet.
  std::string lastInfo() const { return s.shell.Memo2.empty() ? "" : s.shell.Memo2.back(); }
};

using Points = std::vector<std::pair<double, double>>;

}  // namespace

TEST_F(ChartFixture, ADoubleClickPlotsAColumnFromTheTableAndASecondReleasesIt) {
  StringGrid1DblClick(core, 3, 2, false);
  EXPECT_TRUE(s.profile.columns[2].plotted);
  EXPECT_EQ(s.chart.SeriesColumns[0], 3);
  EXPECT_EQ(s.chart.StringGrid3.cell(1, 0), "Voltage");
  EXPECT_EQ(points(0), (Points{{1, 12.5}, {2, 12.25}, {4, 13}}));
  EXPECT_EQ(view.notices, (std::vector<std::string>{"replaced 0", "parameters", "look"}));

  StringGrid1DblClick(core, 4, 1, false);  // the next free line
  EXPECT_EQ(s.chart.SeriesColumns[1], 4);
  EXPECT_EQ(points(1), (Points{{1, -20}, {2, 35}, {4, 101.5}}));

  // Live points reach only the lines drawing their column.
  PlotColumnValue(core, 3, 5, 13.5);
  PlotColumnValue(core, 2, 5, 4);
  EXPECT_EQ(s.chart.ChartSeries[0].size(), 4u);
  for (int k = 2; k < 10; ++k) EXPECT_TRUE(s.chart.ChartSeries[k].empty()) << k;

  // A value shown in the list's cell must be wiped too when its line is released.
  s.chart.StringGrid3.setCell(0, 0, "13.5 V");
  StringGrid1DblClick(core, 3, 4, false);
  EXPECT_FALSE(s.profile.columns[2].plotted);
  EXPECT_EQ(s.chart.SeriesColumns[0], -1);
  EXPECT_EQ(s.chart.StringGrid3.cell(0, 0), "");
  EXPECT_EQ(s.chart.StringGrid3.cell(1, 0), "");
  EXPECT_TRUE(s.chart.ChartSeries[0].empty());
  EXPECT_EQ(s.chart.SeriesColumns[1], 4);  // the other line stays
}

TEST_F(ChartFixture, DecimalColumnsPlotInEitherLocaleAndTextColumnsAreLogged) {
  // With a decimal comma the table shows 12,5; a point is read as well.
  s.shell.decimalSeparator = ',';
  // With a decimal comma, the cell shows 12,5 and is still read as 12.5.
  s.grids.StringGrid1.setCell(3, 1, "12,5");
  StringGrid1DblClick(core, 3, 1, false);
  EXPECT_EQ(points(0), (Points{{1, 12.5}, {2, 12.25}, {4, 13}}));

  // Where the user writes a point, a recording made with decimal commas charts all the same.
  toggleColumnChartLine(core, 3);
  // The table keeps "12,5" while the separator is now a point, and the value is still read as
  // 12.5.
  s.shell.decimalSeparator = '.';
  StringGrid1DblClick(core, 3, 1, false);
  EXPECT_TRUE(s.profile.columns[2].plotted);
  EXPECT_EQ(points(0), (Points{{1, 12.5}, {2, 12.25}, {4, 13}}));

  for (bool ctrl : {false, true}) {
    // Stage is a text column: with or without Ctrl, a double-click on it only logs the cell's text
    // ("work" in row 3), leaving it unplotted and the X axis where it was.
    StringGrid1DblClick(core, 1, 3, ctrl);
    EXPECT_EQ(lastInfo(), "T  work");
  }
  EXPECT_FALSE(s.profile.columns[0].plotted);
  EXPECT_EQ(s.profile.XAxisColumn, 1);
}

TEST_F(ChartFixture, CtrlDoubleClickMovesTheXAxisForTheNextPlot) {
  // Profile column 3 (Flame) becomes the X axis; no line is taken and only the look notice is
  // sent.
  StringGrid1DblClick(core, 4, 1, true);
  EXPECT_EQ(s.profile.XAxisColumn, 3);
  EXPECT_FALSE(s.profile.columns[3].plotted);
  EXPECT_EQ(view.notices, std::vector<std::string>{"look"});
  StringGrid1DblClick(core, 3, 1, false);
  // Voltage's points now take Flame's values as X.
  EXPECT_EQ(points(0), (Points{{-20, 12.5}, {35, 12.25}, {101.5, 13}}));
}

TEST_F(ChartFixture, WithAllTenLinesTakenAColumnGetsAWhiteStripAndNoLine) {
  // Every line is marked as drawing a column, so none is free.
  for (int k = 0; k < 10; ++k) s.chart.SeriesColumns[k] = 2;
  toggleColumnChartLine(core, 3);
  EXPECT_FALSE(s.profile.columns[2].plotted);
  EXPECT_EQ(s.chart.refusedColumn, 3);
  EXPECT_EQ(lastInfo(), "T  " + appText(0, AppText::AllChartLinesInUse));
  for (int k = 0; k < 10; ++k) EXPECT_TRUE(s.chart.ChartSeries[k].empty());
  s.chart.SeriesColumns[9] = -1;
  toggleColumnChartLine(core, 3);
  EXPECT_EQ(s.chart.SeriesColumns[9], 3);
  EXPECT_EQ(s.chart.refusedColumn, -1);
}

TEST_F(ChartFixture, RowsWhoseXIsTextAreLeftOutAndTheFirstIsNamed) {
  s.profile.XAxisColumn = 0;  // Stage: a text column can be the X axis after a profile load
  // Each row's X is text, so the line is taken but stays empty; the info names the column and the
  // first row's text ("heating").
  toggleColumnChartLine(core, 3);
  EXPECT_TRUE(s.profile.columns[2].plotted);
  EXPECT_TRUE(s.chart.ChartSeries[0].empty());
  EXPECT_EQ(lastInfo(), "T  " + appText(0, AppText::ChartXNotNumber, {"Voltage", "3", "heating", "1"}));
  // Columns outside the profile's are no columns.
  const State before = s;
  // Table columns 0, 5 and -1 lie outside 1 to 4, where the profile's columns are, so they take no
  // line.
  for (int col : {0, 5, -1}) StringGrid1DblClick(core, col, 1, false);
  EXPECT_EQ(s.chart.SeriesColumns, before.chart.SeriesColumns);
}

TEST_F(ChartFixture, ListClickFitsTheLeftAxisAndShowsTheLine) {
  charFormCreate(core);
  for (int k : {2, 5}) {
    s.chart.SeriesColumns[k] = 3;
    s.chart.StringGrid3.setCell(1, k, "Voltage");
  }
  s.chart.ChartSeries[2] = {{0, 20}, {1, 35}, {2, 50}};
  s.chart.ChartSeries[5] = {{0, -5}, {1, 15}};
  StringGrid3Click(core, 2, false);
  EXPECT_EQ(s.chart.axes.left, (AxisScale{16, 54, 4}));
  EXPECT_EQ(s.chart.axes.UpDown[Box::LeftMin], 16);
  EXPECT_EQ(s.chart.axes.UpDown[Box::LeftMax], 54);
  EXPECT_EQ(s.chart.axes.UpDown[Box::LeftStep], 4);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(s.chart.seriesShown[k], k == 2) << k;

  StringGrid3Click(core, 5, true);  // Ctrl adds the line
  EXPECT_TRUE(s.chart.seriesShown[2]);
  EXPECT_TRUE(s.chart.seriesShown[5]);
  EXPECT_EQ(s.chart.axes.left, (AxisScale{-8, 18, 2}));

  StringGrid3Click(core, 7, false);  // a free row: every line, fitted to all points
  for (int k = 0; k < 10; ++k) EXPECT_TRUE(s.chart.seriesShown[k]) << k;
  EXPECT_EQ(s.chart.axes.left, (AxisScale{-11, 56, 7}));  // -11 -> -11, 56 -> 56, 6.6 -> 7

  s.chart.ChartSeries[5].clear();
  const ChartAxes before = s.chart.axes;
  // The shown lines stay as they were too.
  StringGrid3Click(core, 5, false);  // a line without points changes nothing
  EXPECT_EQ(s.chart.axes, before);
  EXPECT_TRUE(s.chart.seriesShown[2]);
}

TEST_F(ChartFixture, ClearReleasesEveryLineAndTheDetachedWindowKeepsItsOwnStart) {
  toggleColumnChartLine(core, 3);
  // The detached window clears its own view only: later values show there alone, while the main
  // chart keeps every point.
  formChartClear(core);
  EXPECT_TRUE(formChartPoints(s, 0).empty());
  PlotColumnValue(core, 3, 5, 14);
  ASSERT_EQ(formChartPoints(s, 0).size(), 1u);
  EXPECT_EQ(formChartPoints(s, 0)[0].y, 14);
  EXPECT_EQ(s.chart.ChartSeries[0].size(), 4u);  // the main chart keeps its points
  // Taken again, the line shows everything it holds in both windows.
  toggleColumnChartLine(core, 3);
  toggleColumnChartLine(core, 3);
  EXPECT_EQ(formChartPoints(s, 0).size(), 3u);

  // Releases every line: the column is unplotted, its line freed and emptied, and its list row
  // blanked.
  btnClearClick(core);
  EXPECT_FALSE(s.profile.columns[2].plotted);
  EXPECT_EQ(s.chart.SeriesColumns[0], -1);
  EXPECT_TRUE(s.chart.ChartSeries[0].empty());
  EXPECT_EQ(s.chart.StringGrid3.cell(1, 0), "");
}

TEST_F(ChartFixture, TheDetachedWindowRetitlesOnceAfterEachLanguageChange) {
  // True once after each language change and false until the next one.
  EXPECT_TRUE(formChartTimer1Timer(s));
  EXPECT_FALSE(formChartTimer1Timer(s));
  s.shell.LangIndex = 2;
  EXPECT_TRUE(formChartTimer1Timer(s));
  EXPECT_FALSE(formChartTimer1Timer(s));
}

// The settings file in a folder of its own.
struct SettingsFixture : ChartFixture {
  std::unique_ptr<test::TestFolder> folder;
  fs::path dir;
  void SetUp() override {
    ChartFixture::SetUp();
    // Named after the running test, so each test works in a folder of its own.
    folder = std::make_unique<test::TestFolder>(
        "chart-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    dir = folder->path();
    fs::create_directories(dir / "exe");
    fs::create_directories(dir / "user");
    // The exe file is where settings are written; the sources are read in the order given, exe
    // first and then user.
    s.chart.settingsFile = textOf(dir / "exe" / "userdata.stp");
    s.chart.settingsSources = {s.chart.settingsFile, textOf(dir / "user" / "userdata.stp")};
  }
  void TearDown() override { folder.reset(); }
  // Binary mode writes the text unchanged, with no line-end translation.
  void write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  void write(const std::string& path, const std::string& text) { write(pathOf(path), text); }
  static std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(SettingsFixture, StoredSettingsComeBackAndAreWrittenAsAWholeAtExit) {
  // Seventeen numbers: six axis box values, ten line colours, then the language index.
  write(dir / "user" / "userdata.stp", "100\n10\n0\n0\n60\n600\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n2\n");
  charFormCreate(core);
  EXPECT_TRUE(s.chart.ChartAxesReady);
  EXPECT_EQ(s.chart.axes.left, (AxisScale{0, 100, 10}));
  EXPECT_EQ(s.chart.axes.bottom, (AxisScale{0, 600, 60}));
  EXPECT_EQ(s.chart.seriesColor[9], 10);
  // The detached window gets the same colours and axes.
  EXPECT_EQ(s.formChart.seriesColor[0], 1);
  EXPECT_EQ(s.formChart.axes.left, (AxisScale{0, 100, 10}));
  EXPECT_EQ(s.shell.LangIndex, 2);

  EditChange(core, Box::LeftMax, 250);
  std::string error;
  ASSERT_TRUE(charFormDestroy(core, error)) << error;
  // The whole set is written with CRLF line ends, with 250 in place of the first value.
  EXPECT_EQ(read(dir / "exe" / "userdata.stp"),
            "250\r\n10\r\n0\r\n0\r\n60\r\n600\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n2\r\n");
  // The written file is the first place looked at next time.
  charFormCreate(core);
  EXPECT_EQ(s.chart.axes.left.max, 250);
}

TEST_F(SettingsFixture, AnUnusableFileIsNamedAndLeavesTheDefaults) {
  struct Case {
    const char* text;
    std::string info;
  };
  const std::string file = textOf(dir / "exe" / "userdata.stp");
  // The third value is not a number in the first case, and there is no third line in the second;
  // each info names the file and position 3.
  const Case cases[] = {
      {"100\n10\nten\n", appText(1, AppText::ChartSettingsNotNumber, {file, "3", "ten"})},
      {"100\r\n10\r\n", appText(1, AppText::ChartSettingsTooShort, {file, "3"})},
  };
  for (const Case& c : cases) {
    write(file, c.text);
    s.shell.Memo2.clear();
    s.shell.LangIndex = 1;
    charFormCreate(core);
    EXPECT_EQ(lastInfo(), "T  " + c.info);
    // On failure the defaults stay: boxes {100, 10, 0, 0, 60, 600}, the default colours and the
    // current language.
    EXPECT_EQ(s.chart.axes.UpDown, (std::array<int, 6>{100, 10, 0, 0, 60, 600}));
    EXPECT_EQ(s.chart.axes.left, (AxisScale{0, 100, 10}));
    EXPECT_EQ(s.chart.seriesColor, kDefaultSeriesColors);
    EXPECT_EQ(s.shell.LangIndex, 1);  // the language stays
  }
  // A language the program has is taken; a column of the table it has no texts for (Hungarian, Romanian,
  // Finnish, the empty one) would blank the window and leaves the language as it is; an index outside the
  // table's columns gives English.
  const std::pair<int, int> languages[] = {{2, 2}, {6, 6}, {0, 0}, {3, 1}, {4, 1}, {5, 1}, {7, 1}, {9, 0}, {-1, 0}};
  for (const auto& [stored, shown] : languages) {
    // Values separated by spaces are read as well as values on lines.
    write(file, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 " + std::to_string(stored));
    s.shell.LangIndex = 1;
    charFormCreate(core);
    EXPECT_EQ(s.shell.LangIndex, shown) << stored;
  }
}

TEST_F(SettingsFixture, AFailedWriteNamesTheFileAndKeepsTheOldOne) {
  write(s.chart.settingsFile, "old");
  // The settings file now points into a folder that does not exist, so the write at destroy fails.
  s.chart.settingsFile = textOf(dir / "missing" / "userdata.stp");
  std::string error;
  EXPECT_FALSE(charFormDestroy(core, error));
  EXPECT_NE(error.find(s.chart.settingsFile), std::string::npos) << error;
  EXPECT_EQ(read(dir / "exe" / "userdata.stp"), "old");
}
