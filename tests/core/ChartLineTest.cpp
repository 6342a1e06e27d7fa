/*
 * Checks a chart line's Y range within an X span, and its nearest point to an X, against a plain
 * scan of every point from a given place. It runs on lines whose X values ascend and on lines
 * whose X values wander. It then checks that points with a non-finite coordinate are dropped.
 * Last, it checks that memory per point stays bounded over a day of points and is released on
 * clear.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "core/ChartLine.h"

using namespace varmex;

namespace {

// A line's points as a day of status frames gives them (X in order), or wandering (X back and forth).
ChartLine makeLine(size_t n, bool wandering, unsigned seed) {
  // A fixed seed per case gives the same points on every run.
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> any(-100, 100);
  ChartLine line;
  for (size_t i = 0; i < n; ++i) line.push_back({wandering ? any(random) : static_cast<double>(i), any(random)});
  return line;
}

}  // namespace

TEST(ChartLineTest, RangesAndNearestPointsAgreeWithReadingEveryPoint) {
  struct Case {
    const char* name;
    ChartLine line;
    double xMin, xMax;
    size_t from;
  };
  const Case cases[] = {
      {"in order, the middle", makeLine(3000, false, 1), 700.5, 1900, 0},
      {"in order, from a place", makeLine(3000, false, 2), 0, 5000, 1000},
      {"in order, beyond the end", makeLine(3000, false, 3), 4000, 5000, 0},
      {"wandering", makeLine(3000, true, 4), -10, 35, 17},
  };
  for (const Case& c : cases) {
    // The reference range is the lowest and highest Y among points from c.from whose X lies within
    // the span, inclusive, and is empty when there are none.
    std::optional<YRange> want;
    for (size_t i = c.from; i < c.line.size(); ++i) {
      const ChartPoint& p = c.line[i];
      if (p.x < c.xMin || p.x > c.xMax) continue;
      want = want ? YRange{std::min(want->low, p.y), std::max(want->high, p.y)} : YRange{p.y, p.y};
    }
    const auto got = c.line.yRangeWithin(c.xMin, c.xMax, c.from);
    ASSERT_EQ(got.has_value(), want.has_value()) << c.name;
    if (want) {
      EXPECT_EQ(got->low, want->low) << c.name;
      EXPECT_EQ(got->high, want->high) << c.name;
    }
    // The reference scan uses <=, so on ties the later point wins, and nearestTo must agree; -1e9
    // and 1e9 lie beyond both ends.
    for (double x : {c.xMin, c.xMax, -1e9, 1e9, 1234.4}) {
      size_t best = c.from;
      for (size_t i = c.from; i < c.line.size(); ++i)
        if (std::abs(c.line[i].x - x) <= std::abs(c.line[best].x - x)) best = i;
      EXPECT_EQ(c.line.nearestTo(x, c.from), std::optional<size_t>(best)) << c.name << " " << x;
    }
  }
}

TEST(ChartLineTest, KeepsOnlyDrawablePointsAndAtMostTwentyBytesAPoint) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  // The point with a NaN X and the point with an infinite Y are dropped, leaving two.
  ChartLine line{{1, 2}, {nan, 3}, {4, inf}, {5, 6}};
  ASSERT_EQ(line.size(), 2u);
  EXPECT_EQ(line.back().x, 5);
  EXPECT_FALSE(ChartLine().nearestTo(3).has_value());
  EXPECT_FALSE(line.yRangeWithin(10, 20).has_value());

  // A day at one frame a second, and every length on the way to it.
  ChartLine day;
  double worst = 0;
  for (int i = 0; i < 86400; ++i) {
    day.push_back({double(i), 1});
    // Measured only from 1000 points on, where the first points' start capacity no longer
    // dominates.
    if (day.size() >= 1000)
      worst = std::max(worst, double(day.capacity() * sizeof(ChartPoint)) / double(day.size()));
  }
  const double blocks = double(day.blocks().capacity() * sizeof(PointBlock)) / 86400;
  // Growth by a quarter keeps capacity within 1.25 times the size, which is 20 bytes a point for
  // 16-byte points; 64 × 16 / 1000 allows for the first 64 points.
  EXPECT_LE(worst, 20.0 + 64.0 * 16 / 1000) << "growth by a quarter (the first 64 points aside)";
  EXPECT_LT(blocks, 0.2);
  day.clear();
  EXPECT_EQ(day.capacity(), 0u);  // the memory goes back
}
