/*
 * Widens an X and Y extent from the first point included and turns it into default axis limits,
 * which run 0 to 100 while it is empty.
 */
#include "charts/ChartRange.h"

#include <algorithm>

namespace varmex {

namespace {
constexpr AxisLimits kEmptyAxis{0, 100};
}  // namespace

void ChartRange::include(const ChartPoint& p) {
  if (empty_) {
    empty_ = false;
    minX_ = maxX_ = p.x;
    minY_ = maxY_ = p.y;
    return;
  }
  minX_ = std::min(minX_, p.x);
  maxX_ = std::max(maxX_, p.x);
  minY_ = std::min(minY_, p.y);
  maxY_ = std::max(maxY_, p.y);
}

AxisLimits ChartRange::bottom() const {
  if (empty_) return kEmptyAxis;
  // A single X value gets width 1: an X of 5 gives 5..6.
  return {minX_, maxX_ + (maxX_ > minX_ ? 0 : 1)};
}

AxisLimits ChartRange::left() const {
  if (empty_) return kEmptyAxis;
  // Y values from 10 to 30 give 9..31; a flat Y pads by 1.
  const double pad = maxY_ > minY_ ? (maxY_ - minY_) * 0.05 : 1.0;
  return {minY_ - pad, maxY_ + pad};
}

}  // namespace varmex
