#include <gtest/gtest.h>

#include "charts/ChartAxes.h"

using namespace varmex;

namespace {

// A main chart restored from stored positions and made ready, as at start-up.
ChartAxes mainChart(const std::array<int, 6>& positions) {
  ChartAxes axes = AxisBoxes::startAxes(kMainChartRules);
  AxisBoxes(axes, kMainChartRules, false).restoreMain(positions);
  return axes;
}

}  // namespace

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
      // Positions outside an up-down's range are held at its ends.
      {{2000, 500, -400, -5, 5000, 20000}, {-273, 1000, 100}, {0, 10000, 1000}},
  };
  for (const Case& c : cases) {
    const ChartAxes axes = mainChart(c.positions);
    EXPECT_EQ(axes.left, c.left) << c.positions[0];
    EXPECT_EQ(axes.bottom, c.bottom) << c.positions[0];
  }
}

TEST(ChartAxesTest, BoxesActOnlyOnceReadyAndRefuseACrossedBound) {
  ChartAxes axes = mainChart({100, 10, 0, 0, 60, 600});
  AxisBoxes(axes, kMainChartRules, false).setPosition(Box::LeftMax, 200);
  EXPECT_EQ(axes.UpDown[Box::LeftMax], 200);
  EXPECT_EQ(axes.left.max, 100);  // not ready: the box moves, the axis does not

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
  boxes.setPosition(Box::BottomStep, 5000);
  EXPECT_EQ(axes.bottom.increment, 1000);  // held at the up-down's range

  // The detached window compares nothing.
  ChartAxes detached = AxisBoxes::startAxes(kFormChartRules);
  AxisBoxes free(detached, kFormChartRules, true);
  free.setPosition(Box::LeftMin, 500);
  free.setPosition(Box::LeftMax, 400);
  EXPECT_EQ(detached.left.min, 500);
  EXPECT_EQ(detached.left.max, 400);
}

TEST(ChartAxesTest, RangeButtonsShiftBothBoundsUntilTheLimit) {
  struct Case {
    std::array<int, 6> positions;
    RangeMove move;
    std::array<int, 6> expected;
  };
  const Case cases[] = {
      {{100, 10, 0, 0, 60, 600}, RangeMove::Up, {110, 10, 10, 0, 60, 600}},
      {{100, 10, 0, 0, 60, 600}, RangeMove::Down, {90, 10, -10, 0, 60, 600}},
      {{100, 10, 0, 60, 60, 600}, RangeMove::Left, {100, 10, 0, 0, 60, 540}},
      {{100, 10, 0, 0, 60, 600}, RangeMove::Right, {100, 10, 0, 60, 60, 660}},
      // The up button stops where the maximum would pass 1000, the right button where it would pass 10000.
      {{995, 10, 900, 0, 60, 600}, RangeMove::Up, {995, 10, 900, 0, 60, 600}},
      {{1000, 0, 900, 0, 60, 600}, RangeMove::Up, {1000, 0, 900, 0, 60, 600}},
      {{990, 10, 900, 0, 60, 600}, RangeMove::Up, {1000, 10, 910, 0, 60, 600}},
      {{100, 10, 0, 900, 1000, 9999}, RangeMove::Right, {100, 10, 0, 900, 1000, 9999}},
      {{100, 10, 0, 900, 100, 9900}, RangeMove::Right, {100, 10, 0, 1000, 100, 10000}},
      {{100, 10, -270, 0, 60, 600}, RangeMove::Down, {100, 10, -270, 0, 60, 600}},
      {{100, 10, 0, 30, 60, 600}, RangeMove::Left, {100, 10, 0, 30, 60, 600}},
  };
  for (const Case& c : cases) {
    ChartAxes axes = mainChart(c.positions);
    AxisBoxes(axes, kMainChartRules, true).move(c.move);
    EXPECT_EQ(axes.UpDown, c.expected) << static_cast<int>(c.move) << " from " << c.positions[0];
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
      {-500, 2000, {-273, 1000, 100}},  // held at the up-downs' ranges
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
      {{100, 10, -273, 50, 60, 20}, {-100, 100, 10}, {50, 20, 60}},  // -273 is below its range of -100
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
  axes.left = {-4.4, 2000, 10};
  boxes.snapToWholeNumbers();
  EXPECT_EQ(axes.left, (AxisScale{-5, 1000, 10}));
}
