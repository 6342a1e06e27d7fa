#include <gtest/gtest.h>

#include "core/Core.h"
#include "core/FakePort.h"
#include "core/VirtualEventLoop.h"
#include "link/Senders.h"
#include "shell/Shell.h"

using namespace varmex;

namespace {

struct ClockView : View {
  std::string timeText() override { return "12:34:56"; }
};

struct Fixture : ::testing::Test {
  FakePort port;
  VirtualEventLoop loop;
  ClockView view;
  Core core{port, loop, view, "/nonexistent"};
};

}  // namespace

TEST_F(Fixture, AddInfoStampsTextAndLeavesEmptyLinesBare) {
  addInfo(core, "abc");
  addInfo(core, "");
  ASSERT_EQ(core.state.Memo2.size(), 2u);
  EXPECT_EQ(core.state.Memo2[0], "12:34:56  abc");
  EXPECT_EQ(core.state.Memo2[1], "");
  appendToLastInfoLine(core, "x");
  EXPECT_EQ(core.state.Memo2[1], "x");
}

TEST_F(Fixture, LastLineEditsOnAnEmptyPanelMakeItsOnlyLine) {
  replaceLastInfoLine(core, "BBx: 1");
  EXPECT_EQ(core.state.Memo2, std::vector<std::string>{"BBx: 1"});
}

TEST_F(Fixture, IndicatorsFollowThePortAndAWriteShowsUntilTheNextTick) {
  loop.advance(500);
  EXPECT_EQ(core.state.rxImage, Image::PortClosed);
  port.Open();
  loop.advance(500);
  EXPECT_EQ(core.state.txImage, Image::PortIdle);
  ASSERT_TRUE(sendCommand(core, 6));
  EXPECT_EQ(core.state.txImage, Image::FrameWritten);
  loop.advance(499);
  EXPECT_EQ(core.state.txImage, Image::FrameWritten);
  loop.advance(1);
  EXPECT_EQ(core.state.txImage, Image::PortIdle);
  port.Close();
  loop.advance(500);
  EXPECT_EQ(core.state.rxImage, Image::PortClosed);
  EXPECT_EQ(core.state.txImage, Image::PortClosed);
}

TEST_F(Fixture, ClearKeepsHeadersAndLabels) {
  State& s = core.state;
  s.StringGrid1.resize(5, 3);
  s.StringGrid1.setCell(1, 0, "Voltage");
  s.StringGrid1.setCell(1, 4, "12.5");
  s.StringGrid2.setCell(1, 0, "00");
  s.StringGrid2.setCell(0, 1, "00");
  s.StringGrid2.setCell(1, 1, "7");
  s.ColumnPlotted = {true, true};
  s.SeriesColumns[3] = 2;
  s.ChartSeries[3].push_back({1, 2});
  addInfo(core, "x");
  btnClearClick(core);
  EXPECT_EQ(s.StringGrid1.rowCount(), 2);
  EXPECT_EQ(s.StringGrid1.cell(1, 0), "Voltage");
  EXPECT_EQ(s.StringGrid2.cell(1, 0), "00");
  EXPECT_EQ(s.StringGrid2.cell(0, 1), "00");
  EXPECT_EQ(s.StringGrid2.cell(1, 1), "");
  EXPECT_TRUE(s.Memo2.empty());
  EXPECT_EQ(s.ColumnPlotted, (std::vector<bool>{false, false}));
  EXPECT_EQ(s.SeriesColumns[3], -1);
  EXPECT_TRUE(s.ChartSeries[3].empty());
}
