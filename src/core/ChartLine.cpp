/*
 * Keeps a line's points together with the X and Y extent of each run of kBlock points. push_back
 * widens the extents as points arrive, and the range and nearest-point queries use them to skip or
 * take whole blocks.
 */
#include "core/ChartLine.h"

#include <algorithm>
#include <cmath>

namespace varmex {

ChartLine::ChartLine(std::initializer_list<ChartPoint> points) { *this = points; }

ChartLine& ChartLine::operator=(std::initializer_list<ChartPoint> points) {
  clear();
  reserve(points.size());
  for (const ChartPoint& p : points) push_back(p);
  return *this;
}

void ChartLine::push_back(const ChartPoint& p) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
  // Grows by a quarter plus 64: at 1000 points the capacity becomes 1314.
  if (points_.size() == points_.capacity()) reserve(points_.size() + points_.size() / 4 + 64);
  // The first point of each block starts a new extent, and later points widen the last one.
  if (points_.size() % kBlock == 0) {
    blocks_.push_back({p.x, p.x, p.y, p.y});
  } else {
    PointBlock& b = blocks_.back();
    b.xLow = std::min(b.xLow, p.x);
    b.xHigh = std::max(b.xHigh, p.x);
    b.yLow = std::min(b.yLow, p.y);
    b.yHigh = std::max(b.yHigh, p.y);
  }
  points_.push_back(p);
}

void ChartLine::clear() {
  std::vector<ChartPoint>().swap(points_);  // a day of points gives its memory back
  std::vector<PointBlock>().swap(blocks_);
}

void ChartLine::reserve(size_t n) {
  points_.reserve(n);
  blocks_.reserve((n + kBlock - 1) / kBlock);
}

std::optional<YRange> ChartLine::yRangeWithin(double xMin, double xMax, size_t from) const {
  std::optional<YRange> range;
  const auto include = [&range](double low, double high) {
    if (!range)
      range = YRange{low, high};
    else
      range = YRange{std::min(range->low, low), std::max(range->high, high)};
  };
  // Scanning starts at the block that holds `from`; that block's earlier points are left out
  // through `first`.
  for (size_t b = from / kBlock; b < blocks_.size(); ++b) {
    const PointBlock& block = blocks_[b];
    if (block.xHigh < xMin || block.xLow > xMax) continue;
    const size_t first = std::max(b * kBlock, from), last = std::min((b + 1) * kBlock, points_.size());
    // A block lying wholly inside the X range, with no part before `from`, gives its Y extent
    // without reading its points.
    if (first == b * kBlock && block.xLow >= xMin && block.xHigh <= xMax) {
      include(block.yLow, block.yHigh);
      continue;
    }
    for (size_t i = first; i < last; ++i)
      if (points_[i].x >= xMin && points_[i].x <= xMax) include(points_[i].y, points_[i].y);
  }
  return range;
}

std::optional<size_t> ChartLine::nearestTo(double x, size_t from) const {
  std::optional<size_t> best;
  double bestDistance = 0;
  for (size_t b = from / kBlock; b < blocks_.size(); ++b) {
    const PointBlock& block = blocks_[b];
    // No point of a block lies nearer than the block's X extent.
    const double reach = x < block.xLow ? block.xLow - x : x > block.xHigh ? x - block.xHigh : 0;
    // A block at exactly the best distance is still scanned, so a later point that is equally near
    // can win.
    if (best && reach > bestDistance) continue;
    const size_t first = std::max(b * kBlock, from), last = std::min((b + 1) * kBlock, points_.size());
    for (size_t i = first; i < last; ++i) {
      const double distance = std::abs(points_[i].x - x);
      if (!best || distance <= bestDistance) {
        best = i;
        bestDistance = distance;
      }
    }
  }
  return best;
}

}  // namespace varmex
