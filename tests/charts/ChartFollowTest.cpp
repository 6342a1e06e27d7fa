#include <gtest/gtest.h>

#include "charts/ChartFollow.h"
#include "charts/MainChart.h"

using namespace varmex;
using varmex::test::mainChart;

namespace {

ChartLine lineOf(std::initializer_list<ChartPoint> points) { return ChartLine(points); }

}  // namespace

TEST(ChartFollowTest, TheBottomAxisSlidesPastTheNewestPointAndTheLeftAxisFitsWhatIsInView) {
  struct Case {
    const char* name;
    std::array<int, 6> positions;
    ChartLine first, second;
    bool secondShown;
    double newestX;
    AxisScale left, bottom;
  };
  const Case cases[] = {
      // 20..50 with a twentieth to spare: 18.5..51.5 in steps of 5 (a round step of at most eight).
      {"in view", {100, 10, 0, 0, 60, 600}, lineOf({{0, 20}, {50, 50}, {100, 35}}), {}, false, 100, {15, 55, 5}, {0, 600, 60}},
      // Past the right edge: on by a tenth of the width beyond the point; a point now left of the view no longer
      // counts.
      {"past the right edge",
       {100, 10, 0, 0, 60, 600},
       lineOf({{0, 900}, {650, 20}, {700, 30}}),
       {},
       false,
       700,
       {18, 32, 2},
       {160, 760, 60}},
      // The frame counter started again at 0: the axis goes back to it.
      {"left of the view", {100, 10, 0, 60000, 60, 60600}, lineOf({{65535, 5}, {5, 8}}), {}, false, 5, {7, 9, 1}, {-55, 545, 60}},
      // Hidden lines do not count; the shown ones are fitted together.
      {"two lines", {100, 10, 0, 0, 60, 600}, lineOf({{10, 1000}, {20, 1200}}), lineOf({{10, -40}, {20, 0}}), true, 20,
       {-200, 1400, 200}, {0, 600, 60}},
      {"a hidden line", {100, 10, 0, 0, 60, 600}, lineOf({{10, 1000}, {20, 1200}}), lineOf({{10, -40}, {20, 0}}), false,
       20, {950, 1250, 50}, {0, 600, 60}},
      // A flat line sits between two steps; a bottom axis of no width follows over ten minutes.
      {"flat", {100, 10, 0, 0, 60, 0}, lineOf({{5, 12}, {6, 12}}), {}, false, 6, {11, 13, 1}, {0, 600, 60}},
      // Nothing in view: the left axis stays.
      {"nothing in view", {100, 10, 0, 0, 60, 600}, {}, {}, false, 30, {0, 100, 10}, {0, 600, 60}},
  };
  for (const Case& c : cases) {
    ChartAxes axes = mainChart(c.positions);
    ShownLines lines;
    lines.slices[3] = {&c.first, 0};
    lines.shown[3] = true;
    lines.slices[7] = {&c.second, 0};
    lines.shown[7] = c.secondShown;
    followNewest(axes, c.newestX, lines);
    EXPECT_EQ(axes.left, c.left) << c.name;
    EXPECT_EQ(axes.bottom, c.bottom) << c.name;
    // The boxes show what the axes draw.
    EXPECT_EQ(axes.UpDown, (std::array<int, 6>{static_cast<int>(c.left.max), static_cast<int>(c.left.increment),
                                               static_cast<int>(c.left.min), static_cast<int>(c.bottom.min),
                                               c.positions[Box::BottomStep], static_cast<int>(c.bottom.max)}))
        << c.name;
  }
}

TEST(ChartFollowTest, ADayLongLineIsFittedOverWhatIsInViewOnly) {
  ChartLine line;
  for (int x = 0; x < 86400; ++x) line.push_back({double(x), x < 80000 ? 500.0 + x % 7 : 20.0 + x % 3});
  ChartAxes axes = mainChart({100, 10, 0, 0, 60, 600});
  ShownLines lines;
  lines.slices[0] = {&line, 0};
  lines.shown[0] = true;
  EXPECT_TRUE(followNewest(axes, 86399, lines));
  EXPECT_EQ(axes.bottom, (AxisScale{85859, 86459, 60}));
  EXPECT_EQ(axes.left, (AxisScale{19, 23, 1}));
  EXPECT_FALSE(followNewest(axes, 86399, lines));  // nothing new: nothing changes
  // From a later place (the detached window's Clear): only what it shows.
  lines.slices[0].from = 86300;
  axes.UpDown[Box::BottomMin] = 79000;
  followNewest(axes, 86399, lines);
  EXPECT_EQ(axes.left, (AxisScale{19, 23, 1}));
}
