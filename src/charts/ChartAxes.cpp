#include "charts/ChartAxes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace varmex {

int nearestPosition(double v) {
  if (std::isnan(v)) return 0;
  constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  const double r = std::nearbyint(std::clamp(v, lo, hi));  // the default rounding mode: halves to even
  return static_cast<int>(r);
}

ChartAxes AxisBoxes::startAxes(const AxisRules& rules) {
  ChartAxes axes;
  axes.left = {static_cast<double>(rules.ranges[Box::LeftMin].min), 1000, 0};
  axes.bottom = {0, 10000, 1};
  return axes;
}

int AxisBoxes::clamp(int box, int position) const {
  const PositionRange& r = rules_.ranges[static_cast<size_t>(box)];
  return std::clamp(position, r.min, r.max);
}

void AxisBoxes::setPosition(int box, int position) {
  if (box < 0 || box > 5) return;
  position = clamp(box, position);
  int& current = axes_.UpDown[static_cast<size_t>(box)];
  if (position == current) return;
  current = position;
  if (ready_) apply(box);
}

void AxisBoxes::apply(int box) {
  const double p = axes_.UpDown[static_cast<size_t>(box)];
  AxisScale& left = axes_.left;
  AxisScale& bottom = axes_.bottom;
  const bool check = rules_.refuseCrossing;
  switch (box) {
    case Box::LeftMax:
      if (!check || p >= left.min) left.max = p;
      break;
    case Box::LeftStep:
      left.increment = p;
      break;
    case Box::LeftMin:
      if (!check || p <= left.max) left.min = p;
      break;
    case Box::BottomMin:
      if (!check || p <= bottom.max) bottom.min = p;
      break;
    case Box::BottomStep:
      bottom.increment = p;
      break;
    case Box::BottomMax:
      if (!check || p >= bottom.min) bottom.max = p;
      break;
    default:
      break;
  }
}

void AxisBoxes::move(RangeMove direction) {
  const auto& pos = axes_.UpDown;
  const auto& ranges = rules_.ranges;
  const int leftStep = pos[Box::LeftStep], bottomStep = pos[Box::BottomStep];
  // The bound on the side the range moves to goes first: the other one then never crosses it, whatever the
  // step, so the main chart's boxes refuse neither.
  switch (direction) {
    case RangeMove::Up:
      if (pos[Box::LeftMax] + leftStep > ranges[Box::LeftMax].max) return;
      setPosition(Box::LeftMax, pos[Box::LeftMax] + leftStep);
      setPosition(Box::LeftMin, pos[Box::LeftMin] + leftStep);
      break;
    case RangeMove::Down:
      if (pos[Box::LeftMin] - leftStep < ranges[Box::LeftMin].min) return;
      setPosition(Box::LeftMin, pos[Box::LeftMin] - leftStep);
      setPosition(Box::LeftMax, pos[Box::LeftMax] - leftStep);
      break;
    case RangeMove::Left:
      if (pos[Box::BottomMin] - bottomStep < ranges[Box::BottomMin].min) return;
      setPosition(Box::BottomMin, pos[Box::BottomMin] - bottomStep);
      setPosition(Box::BottomMax, pos[Box::BottomMax] - bottomStep);
      break;
    case RangeMove::Right:
      if (pos[Box::BottomMax] + bottomStep > ranges[Box::BottomMax].max) return;
      setPosition(Box::BottomMax, pos[Box::BottomMax] + bottomStep);
      setPosition(Box::BottomMin, pos[Box::BottomMin] + bottomStep);
      break;
  }
}

void AxisBoxes::scaleLeft(double low, double high) {
  setPosition(Box::LeftMin, rules_.scaleResetMinimum);
  setPosition(Box::LeftMax, rules_.ranges[Box::LeftMax].max);
  setPosition(Box::LeftStep, 0);
  const double m = (high - low) / 10;
  setPosition(Box::LeftMin, nearestPosition(low - m - 0.5));
  setPosition(Box::LeftMax, nearestPosition(high + m + 0.5));
  setPosition(Box::LeftStep, nearestPosition(1.2 * (high - low) / 10));
}

void AxisBoxes::snapToWholeNumbers() {
  // Every bound is set again even when its box already shows the whole number: the axis itself has moved.
  const auto snap = [this](int box, double value) {
    axes_.UpDown[static_cast<size_t>(box)] = clamp(box, nearestPosition(value));
    if (ready_) apply(box);
  };
  snap(Box::LeftMin, axes_.left.min - 0.5);
  snap(Box::LeftMax, axes_.left.max + 0.5);
  snap(Box::BottomMin, axes_.bottom.min - 0.5);
  snap(Box::BottomMax, axes_.bottom.max + 0.5);
}

void AxisBoxes::restoreMain(const std::array<int, 6>& positions) {
  for (int box = 0; box < 6; ++box) axes_.UpDown[static_cast<size_t>(box)] = clamp(box, positions[box]);
  const auto& p = axes_.UpDown;
  axes_.left.min = p[Box::LeftMin];
  if (p[Box::LeftMax] >= axes_.left.min) axes_.left.max = p[Box::LeftMax];
  axes_.left.increment = p[Box::LeftStep];
  axes_.bottom.min = p[Box::BottomMin];
  if (p[Box::BottomMax] >= axes_.bottom.min) axes_.bottom.max = p[Box::BottomMax];
  axes_.bottom.increment = p[Box::BottomStep];
}

void AxisBoxes::restoreDetached(const std::array<int, 6>& positions) {
  for (int box = 0; box < 6; ++box) axes_.UpDown[static_cast<size_t>(box)] = clamp(box, positions[box]);
  auto& p = axes_.UpDown;
  axes_.left.min = p[Box::LeftMin];
  if (p[Box::LeftMin] >= p[Box::LeftMax]) p[Box::LeftMax] = clamp(Box::LeftMax, p[Box::LeftMin] + 10);
  axes_.left.max = p[Box::LeftMax];
  axes_.left.increment = p[Box::LeftStep];
  axes_.bottom.min = p[Box::BottomMin];
  axes_.bottom.max = p[Box::BottomMax];
  axes_.bottom.increment = p[Box::BottomStep];
}

}  // namespace varmex
