#include <gtest/gtest.h>

#include <cmath>

#include "charts/ChartAxes.h"
#include "charts/MainChart.h"
#include "i18n/AppTexts.h"

using namespace varmex;
using varmex::test::mainChart;

TEST(ChartAxesTest, StoredPositionsGiveTheAxesInTheirOrder) {
  struct Case {
    std::array<int, 6> positions;
    AxisScale left, bottom;
  };
  const Case cases[] = {
      {{100, 10, 0, 0, 60, 600}, {0, 100, 10}, {0, 600, 60}},
      {{0, 0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
      // A maximum below its minimum is refused: the start axes' maximum stays.
      {{50, 5, 80, 700, 1, 600}, {80, 1000, 5}, {700, 10000, 1}},
      // A working day, values far above the thousand, a signed X: every limit fits the data.
      {{2000, 500, -400, -5, 5000, 86400}, {-400, 2000, 500}, {-5, 86400, 5000}},
      // Positions outside an up-down's range are held at its ends.
      {{2000000000, 10, 0, 0, 60, 600}, {0, kPositionLimit, 10}, {0, 600, 60}},
  };
  for (const Case& c : cases) {
    const ChartAxes axes = mainChart(c.positions);
    EXPECT_EQ(axes.left, c.left) << c.positions[0];
    EXPECT_EQ(axes.bottom, c.bottom) << c.positions[0];
  }
}

TEST(ChartAxesTest, BoxesActOnlyOnceReadyAndRefuseACrossedBound) {
  ChartAxes notReady = mainChart({100, 10, 0, 0, 60, 600});
  AxisBoxes(notReady, kMainChartRules, false).setPosition(Box::LeftMax, 200);
  EXPECT_EQ(notReady.UpDown[Box::LeftMax], 200);
  EXPECT_EQ(notReady.left.max, 100);  // not ready: the box moves, the axis does not

  ChartAxes axes = mainChart({100, 10, 0, 0, 60, 600});
  AxisBoxes boxes(axes, kMainChartRules, true);
  boxes.setPosition(Box::LeftMin, 50);
  boxes.setPosition(Box::LeftMax, 40);  // below the minimum: refused, the box shows it anyway
  EXPECT_EQ(axes.UpDown[Box::LeftMax], 40);
  EXPECT_EQ(axes.left, (AxisScale{50, 100, 10}));
  boxes.setPosition(Box::LeftMin, 120);  // above the maximum in force: refused
  EXPECT_EQ(axes.left.min, 50);
  boxes.setPosition(Box::BottomMax, 0);
  EXPECT_EQ(axes.bottom.max, 0);
  boxes.setPosition(Box::BottomMin, 10);  // above the bottom maximum: refused
  EXPECT_EQ(axes.bottom.min, 0);
  boxes.setPosition(Box::BottomStep, 2000000000);
  EXPECT_EQ(axes.bottom.increment, kPositionLimit);  // held at the up-down's range

  // The detached window compares nothing.
  ChartAxes detached = AxisBoxes::startAxes(kFormChartRules);
  AxisBoxes free(detached, kFormChartRules, true);
  free.setPosition(Box::LeftMin, 500);
  free.setPosition(Box::LeftMax, 400);
  EXPECT_EQ(detached.left.min, 500);
  EXPECT_EQ(detached.left.max, 400);
}

TEST(ChartAxesTest, RangeButtonsShiftBothBoundsOrRefuseTheMoveWhole) {
  struct Case {
    std::array<int, 6> positions;
    RangeMove move;
    std::array<int, 6> expected;  // the positions unchanged: refused
  };
  const int L = kPositionLimit;
  const Case cases[] = {
      {{100, 10, 0, 0, 60, 600}, RangeMove::Up, {110, 10, 10, 0, 60, 600}},
      {{100, 10, 0, 0, 60, 600}, RangeMove::Down, {90, 10, -10, 0, 60, 600}},
      {{100, 10, 0, 60, 60, 600}, RangeMove::Left, {100, 10, 0, 0, 60, 540}},
      {{100, 10, 0, 0, 60, 600}, RangeMove::Right, {100, 10, 0, 60, 60, 660}},
      // Past the thousand and past ten thousand, a working day goes on: the range keeps its width.
      {{1000, 100, 900, 0, 60, 600}, RangeMove::Up, {1100, 100, 1000, 0, 60, 600}},
      {{100, 10, 0, 990, 600, 1590}, RangeMove::Right, {100, 10, 0, 1590, 600, 2190}},
      {{100, 10, 0, 85800, 600, 86400}, RangeMove::Right, {100, 10, 0, 86400, 600, 87000}},
      {{100, 10, 0, 0, 600, 600}, RangeMove::Left, {100, 10, 0, -600, 600, 0}},
      // A move that would take either bound beyond its range is refused whole, never narrowed or widened.
      {{L - 5, 10, L - 100, 0, 60, 600}, RangeMove::Up, {L - 5, 10, L - 100, 0, 60, 600}},
      {{100, 10, 0, L - 700, 1000, L - 100}, RangeMove::Right, {100, 10, 0, L - 700, 1000, L - 100}},
      {{100, 10, -L + 5, 0, 60, 600}, RangeMove::Down, {100, 10, -L + 5, 0, 60, 600}},
      {{100, 10, 0, -L + 30, 60, 600}, RangeMove::Left, {100, 10, 0, -L + 30, 60, 600}},
      // Bounds already crossed in the boxes (one of them refused) cannot move together.
      {{100, 10, 0, 700, 60, 600}, RangeMove::Right, {100, 10, 0, 700, 60, 600}},
  };
  for (const Case& c : cases) {
    ChartAxes axes = mainChart(c.positions);
    const bool moved = AxisBoxes(axes, kMainChartRules, true).move(c.move);
    EXPECT_EQ(axes.UpDown, c.expected) << static_cast<int>(c.move) << " from " << c.positions[3];
    EXPECT_EQ(moved, c.expected != c.positions) << static_cast<int>(c.move) << " from " << c.positions[3];
    // What the boxes show is what the axes draw.
    if (moved) {
      EXPECT_EQ(axes.bottom.max - axes.bottom.min, c.positions[5] - c.positions[3]);
      EXPECT_EQ(axes.left.max - axes.left.min, c.positions[0] - c.positions[2]);
    }
  }
}

TEST(ChartAxesTest, ARefusedBoxSaysWhyAndTakesEffectOnceTheOtherBoundAllowsIt) {
  ChartAxes axes = mainChart({100, 10, 0, 0, 60, 600});
  AxisBoxes boxes(axes, kMainChartRules, true);
  for (int box = 0; box < 6; ++box) EXPECT_EQ(boxRefusal(axes, kMainChartRules, box, 0), "") << box;
  boxes.setPosition(Box::LeftMin, 150);  // above the maximum of 100
  EXPECT_EQ(axes.left.min, 0);
  EXPECT_EQ(boxRefusal(axes, kMainChartRules, Box::LeftMin, 0),
            appText(0, AppText::AxisMinimumAboveMaximum, {"100"}));
  EXPECT_EQ(boxRefusal(axes, kMainChartRules, Box::LeftMin, 1),
            appText(1, AppText::AxisMinimumAboveMaximum, {"100"}));
  boxes.setPosition(Box::BottomMax, -5);
  EXPECT_EQ(boxRefusal(axes, kMainChartRules, Box::BottomMax, 0),
            appText(0, AppText::AxisMaximumBelowMinimum, {"0"}));
  // A maximum above the refused minimum: both boxes are in force, and the axis shows what they say.
  boxes.setPosition(Box::LeftMax, 200);
  EXPECT_EQ(axes.left, (AxisScale{150, 200, 10}));
  EXPECT_EQ(boxRefusal(axes, kMainChartRules, Box::LeftMin, 0), "");
  // The detached window refuses nothing.
  ChartAxes detached = AxisBoxes::startAxes(kFormChartRules);
  AxisBoxes(detached, kFormChartRules, true).setPosition(Box::LeftMin, 5000);
  EXPECT_EQ(boxRefusal(detached, kFormChartRules, Box::LeftMin, 0), "");
}

TEST(ChartAxesTest, LabelStepsAreRoundAndNeverCloserThanTheIncrement) {
  struct Case {
    double increment, span;
    int maxLabels;
    double step;
  };
  const Case cases[] = {
      {0, 100, 10, 10},   {4, 38, 20, 5},       {7, 100, 50, 10},     {0, 86400, 12, 10000},
      {60, 600, 10, 100}, {0, 28800, 20, 2000}, {0, 0.37, 10, 0.05}, {0, 0, 10, 1},
      {3, 10, 10, 5},     {1, 5, 10, 1},        {0, 12, 5, 5},        {250, 100, 10, 500},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(labelStep(c.increment, c.span, c.maxLabels), c.step) << c.increment << " " << c.span;
  for (double v : {1e-7, 0.3, 3.0, 12.0, 999.0, 1001.0, 7.5e6}) {
    const double step = roundStep(v);
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
    EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 || std::abs(mantissa - 5) < 1e-9)
        << v;
    EXPECT_GE(step, v * (1 - 1e-12));
    EXPECT_LT(step, v * 2.5 + 1e-12);
  }
}

TEST(ChartAxesTest, AStepWiderThanTheRangeStillMovesTheAxisBothWays) {
  // Each bound moves in the order that keeps it clear of the other, so no box refuses a move.
  ChartAxes axes = mainChart({20, 50, 10, 100, 500, 200});
  AxisBoxes boxes(axes, kMainChartRules, true);
  boxes.move(RangeMove::Down);
  EXPECT_EQ(axes.left, (AxisScale{-40, -30, 50}));
  boxes.move(RangeMove::Up);
  EXPECT_EQ(axes.left, (AxisScale{10, 20, 50}));
  boxes.move(RangeMove::Right);
  EXPECT_EQ(axes.bottom, (AxisScale{600, 700, 500}));
  boxes.move(RangeMove::Left);
  EXPECT_EQ(axes.bottom, (AxisScale{100, 200, 500}));
}

TEST(ChartAxesTest, ScalingLeavesATenthOnEachSideRoundedHalfToEven) {
  struct Case {
    double low, high;
    AxisScale left;
  };
  const Case cases[] = {
      {20, 50, {16, 54, 4}},            // 16.5 -> 16, 53.5 -> 54, 3.6 -> 4
      {0, 0, {0, 0, 0}},                // -0.5 -> 0, 0.5 -> 0
      {-5, 15, {-8, 18, 2}},            // -7.5 -> -8, 17.5 -> 18, 2.4 -> 2
      {-500, 2000, {-750, 2250, 300}},  // -750.5 -> -750, 2250.5 -> 2250
      {1500, 1600, {1490, 1610, 12}},   // a line above a thousand: 1489.5 -> 1490, 1610.5 -> 1610
  };
  for (const Case& c : cases) {
    ChartAxes axes = mainChart({100, 10, 0, 0, 60, 600});
    AxisBoxes(axes, kMainChartRules, true).scaleLeft(c.low, c.high);
    EXPECT_EQ(axes.left, c.left) << c.low << ".." << c.high;
    EXPECT_EQ(axes.UpDown[Box::LeftMin], c.left.min);
  }
  // The scaling starts from the widest range, so a fit below the present minimum is not refused.
  ChartAxes high = mainChart({900, 10, 800, 0, 60, 600});
  AxisBoxes(high, kMainChartRules, true).scaleLeft(20, 50);
  EXPECT_EQ(high.left, (AxisScale{16, 54, 4}));
}

TEST(ChartAxesTest, DetachedWindowStartsWithAMaximumAboveItsMinimum) {
  struct Case {
    std::array<int, 6> positions;
    AxisScale left, bottom;
  };
  const Case cases[] = {
      {{400, 5, 500, 0, 60, 600}, {500, 510, 5}, {0, 600, 60}},
      {{100, 10, 0, 0, 60, 600}, {0, 100, 10}, {0, 600, 60}},
      {{0, 0, 0, 0, 0, 0}, {0, 10, 0}, {0, 0, 0}},
      {{100, 10, -273, 50, 60, 20}, {-273, 100, 10}, {50, 20, 60}},
      {{100, 10, 0, 0, 3600, 86400}, {0, 100, 10}, {0, 86400, 3600}},
  };
  for (const Case& c : cases) {
    ChartAxes axes = AxisBoxes::startAxes(kFormChartRules);
    AxisBoxes(axes, kFormChartRules, false).restoreDetached(c.positions);
    EXPECT_EQ(axes.left, c.left) << c.positions[2];
    EXPECT_EQ(axes.bottom, c.bottom) << c.positions[2];
    EXPECT_EQ(axes.UpDown[Box::LeftMax], static_cast<int>(c.left.max));
  }
}

TEST(ChartAxesTest, DragOrZoomSnapsOutwardToWholeNumbers) {
  ChartAxes axes = AxisBoxes::startAxes(kFormChartRules);
  AxisBoxes boxes(axes, kFormChartRules, true);
  boxes.restoreDetached({100, 10, 0, 0, 60, 600});
  axes.left = {-3.2, 47.5, 10};
  axes.bottom = {12.5, 99.1, 60};
  boxes.snapToWholeNumbers();
  // round(-3.7) = -4, round(48) = 48, round(12) = 12, round(99.6) = 100
  EXPECT_EQ(axes.left, (AxisScale{-4, 48, 10}));
  EXPECT_EQ(axes.bottom, (AxisScale{12, 100, 60}));
  EXPECT_EQ(axes.UpDown, (std::array<int, 6>{48, 10, -4, 12, 60, 100}));
  // A bound that already sits on its box's whole number is set back all the same; one dragged past the
  // range stops at its end.
  axes.left = {-4.4, 2e9, 10};
  boxes.snapToWholeNumbers();
  EXPECT_EQ(axes.left, (AxisScale{-5, kPositionLimit, 10}));
}
