#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <random>

#include "charts/Decimation.h"

using namespace varmex;

namespace {

struct Extremes {
  double low = std::numeric_limits<double>::infinity(), high = -std::numeric_limits<double>::infinity();
};

// The lowest and highest Y per pixel column, off-range points on sides -1 and `columns`.
std::map<long, Extremes> extremesByColumn(const std::vector<ChartPoint>& points, double xMin, double xMax,
                                          int columns) {
  std::map<long, Extremes> out;
  for (const ChartPoint& p : points) {
    long c = p.x < xMin ? -1 : p.x > xMax ? columns : static_cast<long>((p.x - xMin) / (xMax - xMin) * columns);
    if (c == columns && p.x <= xMax) c = columns - 1;
    Extremes& e = out[c];
    e.low = std::min(e.low, p.y);
    e.high = std::max(e.high, p.y);
  }
  return out;
}

std::vector<ChartPoint> noisySweep(size_t n, double xFrom, double xTo, unsigned seed) {
  std::mt19937 random(seed);
  std::normal_distribution<double> noise(0, 3);
  std::vector<ChartPoint> points;
  for (size_t i = 0; i < n; ++i) {
    const double x = xFrom + (xTo - xFrom) * static_cast<double>(i) / static_cast<double>(n);
    points.push_back({x, 50 + 40 * std::sin(x / 40) + noise(random)});
  }
  return points;
}

}  // namespace

TEST(DecimationTest, KeepsEveryColumnsExtremesAndTheEndsWithinTwoPointsAColumn) {
  // X runs past both ends of the window, as when the bottom axis shows the middle of a long session.
  const auto points = noisySweep(40000, -200, 1200, 7);
  DecimatedLine line;
  line.setWindow(0, 1000, 500);
  line.rebuild(points);
  const auto& out = line.points();
  EXPECT_LE(out.size(), 2u * 502 + 2);
  EXPECT_EQ(line.sourceCount(), points.size());
  EXPECT_EQ(out.front().x, points.front().x);
  EXPECT_EQ(out.back().x, points.back().x);
  // Within the view; beside it only the points next to the edges count (the test below).
  const auto want = extremesByColumn(points, 0, 1000, 500), got = extremesByColumn(out, 0, 1000, 500);
  ASSERT_EQ(got.size(), want.size());
  for (const auto& [column, e] : want) {
    if (column < 0 || column >= 500) continue;
    EXPECT_EQ(got.at(column).low, e.low) << column;
    EXPECT_EQ(got.at(column).high, e.high) << column;
  }
  // The kept points come in their original order.
  for (size_t i = 1; i < out.size(); ++i) EXPECT_LE(out[i - 1].x, out[i].x);
}

TEST(DecimationTest, AppendingChangesOnlyTheTailAndMatchesARebuild) {
  struct Case {
    const char* name;
    std::vector<ChartPoint> points;
  };
  std::vector<ChartPoint> wandering;  // X going back and forth, as with a temperature on the X axis
  std::mt19937 random(3);
  std::uniform_real_distribution<double> any(-10, 110);
  for (int i = 0; i < 1500; ++i) wandering.push_back({any(random), any(random)});
  const Case cases[] = {{"sweep", noisySweep(5000, 0, 100, 1)}, {"wandering", wandering}};
  for (const Case& c : cases) {
    DecimatedLine growing;
    growing.setWindow(0, 100, 37);
    std::vector<ChartPoint> before;
    for (const ChartPoint& p : c.points) {
      const size_t from = growing.append(p);
      const auto& now = growing.points();
      ASSERT_LE(from, before.size()) << c.name;
      for (size_t i = 0; i < from; ++i) ASSERT_EQ(now[i].x, before[i].x) << c.name;
      before = now;
    }
    DecimatedLine whole;
    whole.setWindow(0, 100, 37);
    whole.rebuild(c.points);
    ASSERT_EQ(whole.points().size(), growing.points().size()) << c.name;
    for (size_t i = 0; i < whole.points().size(); ++i) {
      EXPECT_EQ(whole.points()[i].x, growing.points()[i].x) << c.name << " " << i;
      EXPECT_EQ(whole.points()[i].y, growing.points()[i].y) << c.name << " " << i;
    }
  }
}

TEST(DecimationTest, FewPointsPassUnchangedAndUndrawablePointsAreLeftOut) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  DecimatedLine line;
  line.setWindow(0, 10, 1000);
  line.rebuild(std::vector<ChartPoint>{{1, 5}, {2, nan}, {3, 7}, {inf, 1}, {4, 2}});
  ASSERT_EQ(line.points().size(), 3u);
  EXPECT_EQ(line.points()[1].y, 7);
  EXPECT_EQ(line.sourceCount(), 3u);
  // A window of no width puts every point at its place on one side or the other, without dividing by zero.
  line.setWindow(5, 5, 100);
  line.rebuild(std::vector<ChartPoint>{{4, 1}, {5, 2}, {6, 3}});
  EXPECT_EQ(line.points().size(), 3u);
}

namespace {

// The segment where the data crosses x = edge: the last point before it and the first point after it.
std::pair<ChartPoint, ChartPoint> crossing(const std::vector<ChartPoint>& points, double edge) {
  for (size_t i = 1; i < points.size(); ++i)
    if ((points[i - 1].x < edge) != (points[i].x < edge)) return {points[i - 1], points[i]};
  return {};
}

}  // namespace

TEST(DecimationTest, ALineCrossingBothEdgesIsDrawnFromThePointsBesideTheEdges) {
  // Beside the view the line swings far from where it crosses the edges: the extremes there are no use, the
  // points next to the edges are the ones the crossing segments run between.
  const std::vector<ChartPoint> points{{-30, 0},  {-20, 900}, {-10, -900}, {-1, 40}, {10, 45}, {50, 60},
                                       {99, 55},  {101, 70},  {120, -800}, {130, 900}, {140, 10}};
  DecimatedLine line;
  line.setWindow(0, 100, 50);
  line.rebuild(points);
  const std::vector<ChartPoint>& out = line.points();
  for (double edge : {0.0, 100.0}) {
    const auto [before, after] = crossing(points, edge);
    const auto [gotBefore, gotAfter] = crossing(out, edge);
    EXPECT_EQ(gotBefore.x, before.x) << edge;
    EXPECT_EQ(gotBefore.y, before.y) << edge;
    EXPECT_EQ(gotAfter.x, after.x) << edge;
    EXPECT_EQ(gotAfter.y, after.y) << edge;
  }
  EXPECT_EQ(out.front().x, -30);  // the line still starts and ends where the data does
  EXPECT_EQ(out.back().x, 140);
}

TEST(DecimationTest, ARebuildFromAStoredLinePassesOverBlocksBesideTheViewAndDrawsTheSame) {
  struct Case {
    const char* name;
    std::vector<ChartPoint> points;
    double xMin, xMax;
    size_t from;
  };
  std::vector<ChartPoint> wandering;  // X back and forth across both edges
  std::mt19937 random(5);
  std::uniform_real_distribution<double> any(-50, 150);
  for (int i = 0; i < 3000; ++i) wandering.push_back({any(random), any(random)});
  const Case cases[] = {
      {"a day, the middle in view", noisySweep(86400, 0, 86400, 2), 40000, 41000, 0},
      {"a day, the end in view", noisySweep(86400, 0, 86400, 3), 86000, 87000, 0},
      {"a day, nothing in view", noisySweep(5000, 0, 5000, 4), 6000, 7000, 0},
      {"from a place within a block", noisySweep(5000, 0, 5000, 4), 1000, 2000, 300},
      {"wandering", wandering, 0, 100, 0},
  };
  for (const Case& c : cases) {
    ChartLine stored;
    for (const ChartPoint& p : c.points) stored.push_back(p);
    DecimatedLine fromBlocks, pointByPoint;
    fromBlocks.setWindow(c.xMin, c.xMax, 400);
    pointByPoint.setWindow(c.xMin, c.xMax, 400);
    fromBlocks.rebuild(LineSlice{&stored, c.from});
    pointByPoint.rebuild(std::span<const ChartPoint>(c.points).subspan(c.from));
    EXPECT_EQ(fromBlocks.sourceCount(), c.points.size() - c.from) << c.name;
    ASSERT_EQ(fromBlocks.points().size(), pointByPoint.points().size()) << c.name;
    for (size_t i = 0; i < pointByPoint.points().size(); ++i) {
      EXPECT_EQ(fromBlocks.points()[i].x, pointByPoint.points()[i].x) << c.name << " " << i;
      EXPECT_EQ(fromBlocks.points()[i].y, pointByPoint.points()[i].y) << c.name << " " << i;
    }
  }
}
