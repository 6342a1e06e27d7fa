#include <gtest/gtest.h>

#include "charts/CellLook.h"

using namespace varmex;

TEST(CellLookTest, HeaderStripsShowWhichLineDrawsAColumn) {
  State s;
  s.profile.columns.resize(5);
  s.profile.XAxisColumn = 2;
  s.profile.columns[0].plotted = true;  // drawn by lines 1 and 4: the last one's colour
  s.chart.SeriesColumns[1] = 1;
  s.chart.SeriesColumns[4] = 1;
  s.profile.columns[3].plotted = true;  // marked but no line: black
  s.chart.SeriesColumns[2] = 2;         // a line without the mark: no strip
  s.chart.refusedColumn = 5;
  struct Case {
    int col;
    LiveHeaderLook look;
  };
  const Case cases[] = {
      {0, {}},  // the hidden column is never looked up
      {1, {false, s.chart.seriesColor[4]}},
      {2, {}},
      {3, {true, std::nullopt}},
      {4, {false, kBlack}},
      {5, {false, kWhite}},
      {6, {}},  // beyond the profile's columns
  };
  for (const Case& c : cases) EXPECT_EQ(liveHeaderLook(s, c.col), c.look) << c.col;
}

TEST(CellLookTest, ListFramesAndStripsSitInTheCellsLowerPart) {
  const CellRect cell{10, 40, 169, 79};  // row 1 of a list with 40-pixel rows
  const auto frames = listNameFrames(cell, 40);
  EXPECT_EQ(frames[0], (CellRect{15, 70, 164, 79}));
  EXPECT_EQ(frames[1], (CellRect{16, 71, 163, 78}));
  EXPECT_EQ(frames[2], (CellRect{17, 72, 162, 77}));
  EXPECT_EQ(formChartListStrip(cell, 40), (CellRect{10, 70, 169, 79}));
  EXPECT_EQ(headerStrip(cell), (CellRect{10, 75, 169, 79}));
  EXPECT_EQ(rgbOf(0x123456).r, 0x56);
  EXPECT_EQ(rgbOf(0x123456).b, 0x12);
  EXPECT_EQ(seriesColorOf(rgbOf(0x123456)), 0x123456);
}
