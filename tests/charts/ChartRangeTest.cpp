/*
 * Checks that ChartRange widens its bottom and left limits around each included point, and returns
 * to 0..100 after clear.
 */
#include <gtest/gtest.h>

#include "charts/ChartRange.h"

using namespace varmex;

namespace {

TEST(ChartRange, AxesFollowThePointsUntilTheAxisBoxesTakeOver) {
  struct Case {
    const char* what;
    std::vector<ChartPoint> points;
    AxisLimits bottom, left;
  };
  // Y 10..30 spans 20, and a twentieth of that is 1, giving 9..31; a single point or a flat line
  // gets one unit on each side.
  const Case cases[] = {
      {"no points", {}, {0, 100}, {0, 100}},
      {"one point: a unit wide, a unit to spare", {{5, 20}}, {5, 6}, {19, 21}},
      {"a twentieth to spare above and below", {{0, 10}, {10, 30}, {4, 20}}, {0, 10}, {9, 31}},
      {"a flat line", {{1, -2}, {3, -2}}, {1, 3}, {-3, -1}},
  };
  for (const Case& c : cases) {
    ChartRange range;
    for (const ChartPoint& p : c.points) range.include(p);
    EXPECT_EQ(range.empty(), c.points.empty()) << c.what;
    EXPECT_EQ(range.bottom(), c.bottom) << c.what;
    EXPECT_EQ(range.left(), c.left) << c.what;
    // After clear, the left limits go back to those of an empty range.
    range.clear();
    EXPECT_EQ(range.left(), (AxisLimits{0, 100})) << c.what;
  }
}

}  // namespace
