/*
 * Tests the information panel's line helpers, the port's receive and send indicators as the timer
 * ticks update them, and the clear button. Each test runs on a program built over a fake port and
 * a virtual event loop. ClockView returns a fixed time, so stamped lines can be compared exactly.
 */
#include <gtest/gtest.h>

#include "control/Commands.h"
#include "control/Program.h"
#include "core/FakePort.h"
#include "core/Log.h"
#include "core/VirtualEventLoop.h"
#include "link/Senders.h"
#include "shell/Panels.h"

using namespace varmex;

namespace {

struct ClockView : View {
  std::string timeText() override { return "12:34:56"; }
};

// The fake port starts closed here, and the indicator test relies on that for its first check.
struct Fixture : ::testing::Test {
  FakePort port;
  VirtualEventLoop loop;
  ClockView view;
  Program program{port, loop, view, "/nonexistent"};
  Core& core = program.core;
};

}  // namespace

TEST_F(Fixture, AddInfoStampsTextAndLeavesEmptyLinesBare) {
  addInfo(core, "abc");
  addInfo(core, "");
  ASSERT_EQ(core.state.shell.Memo2.size(), 2u);
  // A stamped line is the time text, two spaces and then the text. An empty text is stored bare,
  // and appendToLastInfoLine then adds to that empty last line.
  EXPECT_EQ(core.state.shell.Memo2[0], "12:34:56  abc");
  EXPECT_EQ(core.state.shell.Memo2[1], "");
  appendToLastInfoLine(core, "x");
  EXPECT_EQ(core.state.shell.Memo2[1], "x");
}

TEST_F(Fixture, LastLineEditsOnAnEmptyPanelMakeItsOnlyLine) {
  // When the panel has no lines yet, replacing the last line adds one instead.
  replaceLastInfoLine(core, "BBx: 1");
  EXPECT_EQ(core.state.shell.Memo2, std::vector<std::string>{"BBx: 1"});
}

TEST_F(Fixture, IndicatorsFollowThePortAndAWriteShowsUntilTheNextTick) {
  loop.advance(500);
  EXPECT_EQ(core.state.shell.rxImage, Image::PortClosed);
  port.Open();
  loop.advance(500);
  EXPECT_EQ(core.state.shell.txImage, Image::PortIdle);
  ASSERT_TRUE(sendCommand(core, 6));
  EXPECT_EQ(core.state.shell.txImage, Image::FrameWritten);
  // The write happens at 1000 ms and the indicator ticks every 500 ms. So 499 ms later the frame
  // still shows, and the tick at 1500 sets it back to idle.
  loop.advance(499);
  EXPECT_EQ(core.state.shell.txImage, Image::FrameWritten);
  loop.advance(1);
  EXPECT_EQ(core.state.shell.txImage, Image::PortIdle);
  port.Close();
  loop.advance(500);
  EXPECT_EQ(core.state.shell.rxImage, Image::PortClosed);
  EXPECT_EQ(core.state.shell.txImage, Image::PortClosed);
}

TEST_F(Fixture, ClearKeepsHeadersAndLabels) {
  State& s = core.state;
  s.grids.StringGrid1.resize(5, 3);
  s.grids.StringGrid1.setCell(1, 0, "Voltage");
  s.grids.StringGrid1.setCell(1, 4, "12.5");
  s.grids.StringGrid2.setCell(1, 0, "00");
  s.grids.StringGrid2.setCell(0, 1, "00");
  s.grids.StringGrid2.setCell(1, 1, "7");
  s.profile.columns.resize(2);
  for (auto& column : s.profile.columns) column.plotted = true;
  s.chart.SeriesColumns[3] = 2;
  s.chart.ChartSeries[3].push_back({1, 2});
  addInfo(core, "x");
  // Clear keeps the header row and label column of both grids, cuts StringGrid1 down to two rows
  // and empties the information panel. It also unplots every column and detaches series 3 by
  // setting its column to -1.
  btnClearClick(core);
  EXPECT_EQ(s.grids.StringGrid1.rowCount(), 2);
  EXPECT_EQ(s.grids.StringGrid1.cell(1, 0), "Voltage");
  EXPECT_EQ(s.grids.StringGrid2.cell(1, 0), "00");
  EXPECT_EQ(s.grids.StringGrid2.cell(0, 1), "00");
  EXPECT_EQ(s.grids.StringGrid2.cell(1, 1), "");
  EXPECT_TRUE(s.shell.Memo2.empty());
  for (const auto& column : s.profile.columns) EXPECT_FALSE(column.plotted);
  EXPECT_EQ(s.chart.SeriesColumns[3], -1);
  EXPECT_TRUE(s.chart.ChartSeries[3].empty());
}
