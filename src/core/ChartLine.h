#pragma once
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

namespace varmex {

struct ChartPoint {
  double x, y;
};

// The lowest and highest X and Y of a block of a line's points.
struct PointBlock {
  double xLow, xHigh, yLow, yHigh;
};

// The lowest and highest Y of some points.
struct YRange {
  double low, high;
};

// The points of one chart line in the order they came, and the extent of every block of kBlock points, so that
// a view of a day-long line finds what lies in its X range without reading every point. Points a line cannot
// draw (a coordinate that is not finite) are not kept. The storage grows by a quarter at a time: a long line
// costs at most 20 bytes a point, where doubling would cost up to 32.
class ChartLine {
 public:
  static constexpr size_t kBlock = 256;

  ChartLine() = default;
  ChartLine(std::initializer_list<ChartPoint> points);
  ChartLine& operator=(std::initializer_list<ChartPoint> points);

  void push_back(const ChartPoint& p);
  // Empties the line and gives its memory back.
  void clear();
  void reserve(size_t n);

  size_t size() const { return points_.size(); }
  bool empty() const { return points_.empty(); }
  size_t capacity() const { return points_.capacity(); }
  const ChartPoint* data() const { return points_.data(); }
  const ChartPoint* begin() const { return points_.data(); }
  const ChartPoint* end() const { return points_.data() + points_.size(); }
  const ChartPoint& operator[](size_t i) const { return points_[i]; }
  const ChartPoint& back() const { return points_.back(); }
  std::span<const ChartPoint> points() const { return points_; }
  // Block b covers points b * kBlock up to the next block's first (the last block may be shorter).
  const std::vector<PointBlock>& blocks() const { return blocks_; }

  // The lowest and highest Y of the points from `from` on whose X lies within [xMin, xMax]; none when no point
  // does.
  std::optional<YRange> yRangeWithin(double xMin, double xMax, size_t from = 0) const;
  // The place of the point from `from` on whose X is nearest to x (the later one of equals); none for an empty
  // line.
  std::optional<size_t> nearestTo(double x, size_t from = 0) const;

 private:
  std::vector<ChartPoint> points_;
  std::vector<PointBlock> blocks_;
};

// The part of a line a chart shows: its points from `from` on (the detached window's Clear hides the rest).
struct LineSlice {
  const ChartLine* line = nullptr;
  size_t from = 0;

  std::span<const ChartPoint> points() const {
    return line ? line->points().subspan(std::min(from, line->size())) : std::span<const ChartPoint>();
  }
};

}  // namespace varmex
