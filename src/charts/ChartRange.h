#pragma once
#include "core/State.h"

namespace varmex {

struct AxisLimits {
  double min, max;
  bool operator==(const AxisLimits&) const = default;
};

// The extent of the points drawn so far, and the axes that show them: until the axis boxes take over, the
// bottom axis spans the X values and the left axis the Y values with a twentieth to spare on each side.
class ChartRange {
 public:
  void include(const ChartPoint& p);
  void clear() { *this = ChartRange{}; }
  bool empty() const { return empty_; }

  AxisLimits bottom() const;
  AxisLimits left() const;

 private:
  bool empty_ = true;
  double minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
};

}  // namespace varmex
