/*
 * Tests how profile handlers act on a status frame. A handler whose pattern matches the command
 * byte and the leading payload bytes runs its action, and action 1 appends a live-table row filled
 * from each column's formula. The Handlers fixture adds a 0x0F action-1 handler in SetUp and sends
 * frames with sender kStatus, so column tests only add columns. Other tests add handlers with
 * actions 2 to 8 for the chart, the information panel, the report request and the fault code.
 * Checks cover number format, text-row columns, errors that end a frame, and the error mark.
 */
#include "InterpFixture.h"

using namespace varmex;
using namespace varmex::test;

namespace {

// The low byte 0x0F is what the SetUp handler's pattern matches.
constexpr uint16_t kStatusCommand = 0x000F;

struct Handlers : InterpFixture {
  void SetUp() override { addHandler({0x0F}, 1); }
  void status(const Bytes& payload) { interpret(kStatus, kStatusCommand, payload); }
};

TEST_F(Handlers, ColumnsShowRoundedValuesWithTheirSignFixed) {
  struct Case {
    int32_t id;
    std::string formula;
    Bytes payload;
    std::string shown;
  };
  const Case cases[] = {
      {87, "a3*256+a4", {0, 0, 0xFF, 0x38}, "-200"},
      {87, "a3*256+a4", {0, 0, 0x80, 0x00}, "-32768"},
      {87, "a3*256+a4", {0, 0, 0x7F, 0xFF}, "32767"},
      {90, "a1", {200}, "-56"},
      {88, "a1", {128}, "-128"},
      {91, "a1", {127}, "127"},
      {92, "a1", {200}, "200"},
      {92, "a1/3", {1}, "0.33"},
      {92, "a1/8", {1}, "0.12"},  // 12.5 hundredths: halves go to the even neighbour
      {92, "a1/8", {3}, "0.38"},
      {92, "(a1*256+a2)/10", {0x01, 0xF4}, "50"},
      {92, "a1*10+0.5", {100}, "1000.5"},
      {92, "100", {1}, ""},  // digits only: never filled
      {92, "", {1}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula + " over " + toHex(c.payload));
    // Clearing the columns makes each case's column column 1 of the grid.
    s.profile.columns.clear();
    addColumn(c.id, c.formula);
    status(c.payload);
    EXPECT_EQ(lastRowCell(1), c.shown);
  }
}

TEST_F(Handlers, ActionOneAppendsARowFillsItAndScrollsOnce) {
  addColumn(92, "a1");
  addColumn(92, "a2/2");
  const int rows = s.grids.StringGrid1.rowCount();
  status({4, 5});
  ASSERT_EQ(s.grids.StringGrid1.rowCount(), rows + 1);
  EXPECT_EQ(lastRowCell(1), "4");
  EXPECT_EQ(lastRowCell(2), "2.5");
  // The notices come in order: the appended row, each filled cell at the new row index, then one
  // scroll.
  EXPECT_EQ(view.notices, (std::vector<std::string>{"row", "cell 1," + std::to_string(rows),
                                                    "cell 2," + std::to_string(rows), "scroll"}));
}

TEST_F(Handlers, ValuesUseTheLocaleDecimalSeparator) {
  s.shell.decimalSeparator = ',';
  addColumn(92, "a1/4");
  status({10});
  EXPECT_EQ(lastRowCell(1), "2,5");
}

TEST_F(Handlers, ColumnsAreFilledOnlyFromFramesThatCarryLiveValues) {
  addColumn(92, "a1");
  const int rows = s.grids.StringGrid1.rowCount();
  // Sender 0x04 lacks bit 0x02, so the matching handler adds no row and sends no notice.
  interpret(0x04, kStatusCommand, {4});  // sender bit 1 clear
  EXPECT_EQ(s.grids.StringGrid1.rowCount(), rows);
  EXPECT_TRUE(view.notices.empty());
}

TEST_F(Handlers, OneModelHidesItsSixthColumnAt024) {
  // Six columns each showing a1 / 100, so a byte of 24 shows as 0.24.
  for (int i = 0; i < 6; ++i) addColumn(92, "a1/100");
  s.selection.ProfileName = "ZEPHAR-2D";
  status({24});
  EXPECT_EQ(lastRowCell(5), "0.24");
  // For this one profile name, a value of 0.24 in column 6 is shown as 0. A value of 0.25, or
  // another profile name, shows normally.
  EXPECT_EQ(lastRowCell(6), "0");
  status({25});
  EXPECT_EQ(lastRowCell(6), "0.25");
  s.selection.ProfileName = "ZEPHAR-2DX";
  status({24});
  EXPECT_EQ(lastRowCell(6), "0.24");
}

TEST_F(Handlers, TextRowColumnsPickTheirItemAndFallBackToTheFirst) {
  addColumn(92, "a1,120,121");
  // The first list element picks the item: 0 gives row 120 and 1 gives row 121. Any other value,
  // up to 255, falls back to the first item.
  const std::pair<uint8_t, int> cases[] = {{0, 120}, {1, 121}, {2, 120}, {5, 120}, {255, 120}};
  for (const auto& [byte, row] : cases) {
    SCOPED_TRACE(int(byte));
    status({byte});
    EXPECT_EQ(lastRowCell(1), translate(s, row));
    EXPECT_EQ(s.shell.statusText, translate(s, row));  // the status bar shows the first column
  }
}

TEST_F(Handlers, TextRowBeforeTheListEndsTheFrame) {
  addColumn(92, "a1-2,120,121");
  addColumn(92, "a1");
  addHandler({0x0F}, 6);
  // No item is picked, so the row already appended stays with both cells empty, and the later
  // action 6 handler never runs.
  status({0});  // item -1
  EXPECT_EQ(lastRowCell(1), "");
  EXPECT_EQ(lastRowCell(2), "");
  EXPECT_TRUE(s.shell.Memo2.empty());
  EXPECT_EQ(view.count("row"), 1);
}

TEST_F(Handlers, PlottedColumnsFeedTheParameterListAndTheChart) {
  addColumn(92, "a1", "31");
  addColumn(92, "a2");
  addColumn(92, "a3/2");
  s.chart.SeriesColumns[2] = 1;
  s.chart.SeriesColumns[5] = 3;
  s.chart.SeriesColumns[7] = 1;
  s.profile.columns[0].plotted = true;
  s.profile.columns[2].plotted = true;
  // XAxisColumn 1 makes the second column (a2 = 60) the x of every point, while SeriesColumns
  // counts columns from 1. Series 2 and 7 take column 1 (5), and series 5 takes column 3 (9 / 2 =
  // 4.5). Column 1's unit "31" is a row number, and its translation follows the value in the
  // parameter list.
  s.profile.XAxisColumn = 1;
  addHandler({0x0F}, 2);
  status({5, 60, 9});
  const std::string withUnit = "5 " + translate(s, 31);
  EXPECT_EQ(s.chart.StringGrid3.cell(0, 2), withUnit);
  EXPECT_EQ(s.chart.StringGrid3.cell(0, 7), withUnit);
  EXPECT_EQ(s.chart.StringGrid3.cell(0, 5), "4.5");
  EXPECT_EQ(view.count("parameters"), 1);
  ASSERT_EQ(s.chart.ChartSeries[2].size(), 1u);
  EXPECT_EQ(s.chart.ChartSeries[2][0].x, 60);
  EXPECT_EQ(s.chart.ChartSeries[2][0].y, 5);
  EXPECT_EQ(s.chart.ChartSeries[7].size(), 1u);
  ASSERT_EQ(s.chart.ChartSeries[5].size(), 1u);
  EXPECT_EQ(s.chart.ChartSeries[5][0].y, 4.5);
  EXPECT_EQ(view.count("point 2") + view.count("point 5") + view.count("point 7"), 3);
  for (int k : {0, 1, 3, 4, 6, 8, 9}) EXPECT_TRUE(s.chart.ChartSeries[k].empty());
}

TEST_F(Handlers, EveryMatchingHandlerRunsItsActionAndTheColumnLoop) {
  addColumn(92, "a1");
  // The SetUp handler and this one both match, so two rows are added. Frames shorter than a
  // pattern, different bytes and an empty pattern do not match.
  addHandler({0x0F, 4}, 1);                 // also matches
  addHandler({0x0F, 5}, 1);                 // payload differs
  addHandler({0x0F, 4, 0, 0, 0, 0, 0}, 1);  // longer than the frame
  addHandler({}, 1);                        // empty: never matches
  const int rows = s.grids.StringGrid1.rowCount();
  status({4});
  ASSERT_EQ(s.grids.StringGrid1.rowCount(), rows + 2);
  EXPECT_EQ(s.grids.StringGrid1.cell(1, rows), "4");
  EXPECT_EQ(s.grids.StringGrid1.cell(1, rows + 1), "4");
  // Two rows are added but only one scroll, so scrolling happens once per frame.
  EXPECT_EQ(view.count("scroll"), 1);
}

TEST_F(Handlers, InformationPanelActions) {
  struct Case {
    int action;
    std::string argument;
    Bytes payload;
    std::vector<std::string> panel;
  };
  const Case cases[] = {
      {4, "120", {}, {"x" + translate(s, 120)}},
      {5, "a1/4", {10}, {"x2.5"}},
      {5, "a1/3", {1}, {"x0.333333333333333"}},  // not rounded to two decimals
      {6, "", {}, {"x", ""}},
      {8, "a1,120,121", {1}, {"x" + translate(s, 121)}},
      {8, "a1,120,121", {0}, {"x" + translate(s, 120)}},
      // A missing item or a row that is no number ends the frame: the next handler does not run.
      {8, "a1,120,121", {2}, {"x"}},
      {4, "12a", {}, {"x"}},
      {4, "", {}, {"x"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.action << " " << c.argument << " " << toHex(c.payload));
    s.profile.handlers.clear();
    addHandler({0x10}, c.action, c.argument);
    // Its empty argument would fail and end the frame without touching the panel.
    addHandler({0x10}, 4, "");  // fails if it runs, leaving the panel as it was
    s.shell.Memo2 = {"x"};
    interpret(0x04, 0x0010, c.payload);
    EXPECT_EQ(s.shell.Memo2, c.panel);
  }
}

TEST_F(Handlers, ReportIsRequestedUnlessTheUnitSpeaksVariables) {
  addHandler({0x11}, 3);
  interpret(0x04, 0x0011, {});
  // Action 3 requests the report only while IntegralMode is off.
  EXPECT_TRUE(s.device.ReportRequested);
  s.device.ReportRequested = false;
  s.link.IntegralMode = true;
  interpret(0x04, 0x0011, {});
  EXPECT_FALSE(s.device.ReportRequested);
}

TEST_F(Handlers, FaultCodeIsShownAfterTimer7WithTheLastMatchingText) {
  s.profile.faults = {{12, "first"}, {3, "other"}, {12, "second"}};
  addHandler({0x12}, 7, "a1");
  interpret(0x04, 0x0012, {12});
  // The caption is the code followed by two blanks, and the hint is the text of the last fault
  // with that code.
  EXPECT_EQ(s.surface.FaultCaptionText, "12  ");
  EXPECT_EQ(s.surface.FaultHintText, "second");
  loop.advance(999);
  EXPECT_EQ(s.surface.malfunctionsCaption, "");
  loop.advance(1);
  // The shown caption and hint change only when Timer7 fires after 1000 ms, which then disables
  // it.
  EXPECT_EQ(s.surface.malfunctionsCaption, "12  ");
  EXPECT_EQ(s.surface.malfunctionsHint, "second");
  EXPECT_EQ(view.count("fault"), 1);
  EXPECT_FALSE(core.timers.Timer7->enabled());

  interpret(0x04, 0x0012, {7});  // unknown code: the description stays
  loop.advance(1000);
  EXPECT_EQ(s.surface.malfunctionsCaption, "7  ");
  // Code 7 has no entry, so only the caption changes and the hint keeps "second".
  EXPECT_EQ(s.surface.malfunctionsHint, "second");
}

// Each change of the shown code is one log line; a repeat is none, and so is the first "no fault".
TEST_F(Handlers, AChangedFaultCodeIsLoggedOnce) {
  s.profile.faults = {{0, "no fault"}, {12, "low voltage"}};
  addHandler({0x12}, 7, "a1");
  const struct {
    int code;
    std::string logged;
  } steps[] = {{0, ""}, {12, "Fault 12: low voltage"}, {12, ""}, {9, "Fault 9"}, {0, "Fault 0: no fault"}};
  for (const auto& step : steps) {
    const size_t before = s.shell.Memo2.size();
    interpret(0x04, 0x0012, {static_cast<uint8_t>(step.code)});
    // Lets Timer7 fire so malfunctionsCode holds the shown code before the checks.
    loop.advance(1000);
    EXPECT_EQ(s.surface.malfunctionsCode, step.code);
    if (step.logged.empty()) {
      EXPECT_EQ(s.shell.Memo2.size(), before) << step.code;
    } else {
      ASSERT_EQ(s.shell.Memo2.size(), before + 1) << step.code;
      EXPECT_TRUE(s.shell.Memo2.back().ends_with("  " + step.logged)) << s.shell.Memo2.back();
    }
  }
}

TEST_F(Handlers, AnErrorKeepsWhatWasAppliedAndTheNextFrameRunsNormally) {
  // The unit "no row" is not a row number. The error stops the frame after column 1 is filled, so
  // column 2 stays empty.
  addColumn(92, "a1", "no row");
  addColumn(92, "a1*2");
  s.chart.SeriesColumns[0] = 1;
  status({3});
  EXPECT_EQ(lastRowCell(1), "3");
  EXPECT_EQ(lastRowCell(2), "");
  EXPECT_EQ(view.count("scroll"), 1);  // what was shown is still scrolled into view

  s.profile.columns[0].unit = "";
  status({4});
  // With the unit cleared, the next frame runs normally: 4 * 2 = 8.
  EXPECT_EQ(lastRowCell(2), "8");
}

// A formula that cannot be computed shows the error mark instead of a plausible number, keeps the engine's error
// for the cell's hint and is logged once, however many frames it fails on; the other columns go on.
TEST_F(Handlers, ABrokenFormulaShowsTheErrorMarkAndIsLoggedOnce) {
  struct Case {
    std::string formula;
    Bytes payload;
  };
  const Case cases[] = {
      {"((a3*256+a4", {1, 2, 3, 4}},          // brackets
      {"foo(a8)", {1, 2, 3, 4, 5, 6, 7, 8}},  // no such function
      {"a3*256+a5", {1, 2, 3, 4}},            // past the payload: the CRC is no data
      {"a1/0", {1}},                          // division by 0
      {"$123456789+a1", {1}},                 // the engine throws
      {"(a1,98,99", {1}},                     // a list column whose value fails
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    s.profile.columns.clear();
    // Resetting the recorded faults lets each case log its broken formula afresh.
    s.formulaFaults = {};
    s.shell.Memo2.clear();
    addColumn(92, c.formula);
    addColumn(92, "a1+1");
    s.chart.SeriesColumns[0] = 1;
    // Three failing frames must still give a single log line.
    for (int frame = 0; frame < 3; ++frame) status(c.payload);
    EXPECT_EQ(lastRowCell(1), kFormulaErrorMark);
    EXPECT_EQ(s.chart.StringGrid3.cell(0, 0), kFormulaErrorMark);
    EXPECT_EQ(lastRowCell(2), "2");
    ASSERT_EQ(s.formulaFaults.columnError.size(), 2u);
    EXPECT_FALSE(s.formulaFaults.columnError[0].empty());
    // The one line names both the formula and the engine error kept for the cell's hint.
    ASSERT_EQ(s.shell.Memo2.size(), 1u);
    EXPECT_NE(s.shell.Memo2[0].find(c.formula), std::string::npos) << s.shell.Memo2[0];
    EXPECT_NE(s.shell.Memo2[0].find(s.formulaFaults.columnError[0]), std::string::npos) << s.shell.Memo2[0];
  }
}

// A handler's argument that cannot be computed shows the mark in the log line it extends, and no fault code.
TEST_F(Handlers, ABrokenHandlerArgumentShowsNoValue) {
  addHandler({0x0F}, 6);
  addHandler({0x0F}, 5, "a9");
  addHandler({0x0F}, 7, "a9");
  // With a one-byte payload, a9 fails. Each frame's action 6 line ends up as the mark, and a
  // single line naming a9 is logged over both frames.
  status({1});
  status({1});
  ASSERT_EQ(s.shell.Memo2.size(), 3u);
  EXPECT_EQ(s.shell.Memo2[0], kFormulaErrorMark);
  EXPECT_NE(s.shell.Memo2[1].find("a9"), std::string::npos);
  EXPECT_EQ(s.shell.Memo2[2], kFormulaErrorMark);
  EXPECT_EQ(s.surface.FaultCaptionText, "");
}

TEST_F(Handlers, AnXAxisBeyondTheColumnsEndsTheFrame) {
  addColumn(92, "a1");
  s.profile.columns[0].plotted = true;
  s.chart.SeriesColumns[0] = 1;
  // Switching the SetUp handler to action 2 makes it plot. XAxisColumn 4 names no column, so the
  // frame ends before any point is added.
  s.profile.XAxisColumn = 4;  // no such column
  s.profile.handlers[0].action = 2;
  status({3});
  EXPECT_TRUE(s.chart.ChartSeries[0].empty());
}

}  // namespace
