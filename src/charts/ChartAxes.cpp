/*
 * Turns values into whole up-down positions, picks round label steps, and keeps a chart's six axis
 * up-downs in step with its two axis scales. setPosition clamps a position and, once the chart is
 * ready, calls apply. apply writes the scale value unless refuseCrossing rejects a bound past the
 * opposite one. move and scaleLeft work through setPosition. The restore functions write positions
 * and scales directly, and boxRefusal says why a box is not in force.
 */
#include "charts/ChartAxes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "i18n/AppTexts.h"

namespace varmex {

// NaN gives 0. Clamping before rounding keeps the cast defined, so 1e12 gives the largest int.
int nearestPosition(double v) {
  if (std::isnan(v)) return 0;
  constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  const double r = std::nearbyint(std::clamp(v, lo, hi));  // the default rounding mode: halves to even
  return static_cast<int>(r);
}

// Zero, negative, NaN or infinite input gives 1. Otherwise it tries 1, 2 and 5 times the power of
// ten not above atLeast, then the next power: 37 tries 10 and 20, then gives 50. The 1e-12 slack
// keeps an input that rounding error puts a hair above 200 at 200.
double roundStep(double atLeast) {
  if (!(atLeast > 0) || !std::isfinite(atLeast)) return 1;
  double power = std::pow(10.0, std::floor(std::log10(atLeast)));
  for (;;) {
    for (double m : {1.0, 2.0, 5.0})
      if (m * power >= atLeast * (1 - 1e-12)) return m * power;
    power *= 10;
  }
}

// A maxLabels below 1 counts as 1. Example: increment 10, span 1000 and 8 labels give crowded 125
// and a step of 200.
double labelStep(double increment, double span, int maxLabels) {
  const double crowded = std::abs(span) / std::max(maxLabels, 1);
  return roundStep(std::max(increment, crowded));
}

ChartAxes AxisBoxes::startAxes(const AxisRules& rules) {
  ChartAxes axes;
  axes.left = {static_cast<double>(rules.startLeftMinimum), 1000, 0};
  axes.bottom = {0, 10000, 1};
  return axes;
}

int AxisBoxes::clamp(int box, int position) const {
  const PositionRange& r = rules_.ranges[static_cast<size_t>(box)];
  return std::clamp(position, r.min, r.max);
}

// Clamping comes before the comparison, so an entry that clamps to the current position does
// nothing. When apply refuses a position, the up-down keeps it while the axis keeps its old value.
void AxisBoxes::setPosition(int box, int position) {
  if (box < 0 || box > 5) return;
  position = clamp(box, position);
  int& current = axes_.UpDown[static_cast<size_t>(box)];
  if (position == current) return;
  current = position;
  if (ready_) apply(box);
}

// Step boxes are never refused, and without refuseCrossing every bound is taken. Example: the left
// axis is 0..100 and LeftMax set to -50 is refused. LeftMin then set to -80 is taken, and settle
// finds the LeftMax box's -50 not below -80, so the axis becomes -80..-50.
bool AxisBoxes::apply(int box) {
  const auto& pos = axes_.UpDown;
  const double p = pos[static_cast<size_t>(box)];
  AxisScale& left = axes_.left;
  AxisScale& bottom = axes_.bottom;
  const bool check = rules_.refuseCrossing;
  // A bound in force may let the opposite box's refused position take effect after all: the boxes then show
  // the axis again.
  const auto settle = [&](double& bound, int opposite, bool fits) {
    if (check && pos[static_cast<size_t>(opposite)] != bound && fits) bound = pos[static_cast<size_t>(opposite)];
  };
  switch (box) {
    case Box::LeftMax:
      if (check && p < left.min) return false;
      left.max = p;
      settle(left.min, Box::LeftMin, pos[Box::LeftMin] <= left.max);
      return true;
    case Box::LeftStep:
      left.increment = p;
      return true;
    case Box::LeftMin:
      if (check && p > left.max) return false;
      left.min = p;
      settle(left.max, Box::LeftMax, pos[Box::LeftMax] >= left.min);
      return true;
    case Box::BottomMin:
      if (check && p > bottom.max) return false;
      bottom.min = p;
      settle(bottom.max, Box::BottomMax, pos[Box::BottomMax] >= bottom.min);
      return true;
    case Box::BottomStep:
      bottom.increment = p;
      return true;
    case Box::BottomMax:
      if (check && p < bottom.min) return false;
      bottom.max = p;
      settle(bottom.min, Box::BottomMin, pos[Box::BottomMin] <= bottom.max);
      return true;
    default:
      return false;
  }
}

// Example: the bottom axis is 0..600 with step 60, and Right gives 60..660. A step of 0 leaves
// every box as it is and still returns true.
bool AxisBoxes::move(RangeMove direction) {
  const bool vertical = direction == RangeMove::Up || direction == RangeMove::Down;
  const bool forward = direction == RangeMove::Up || direction == RangeMove::Right;
  const int minBox = vertical ? Box::LeftMin : Box::BottomMin, maxBox = vertical ? Box::LeftMax : Box::BottomMax;
  const auto& pos = axes_.UpDown;
  const int64_t step = pos[static_cast<size_t>(vertical ? Box::LeftStep : Box::BottomStep)];
  const int64_t shift = forward ? step : -step;
  const int64_t newMin = pos[static_cast<size_t>(minBox)] + shift, newMax = pos[static_cast<size_t>(maxBox)] + shift;
  const auto within = [this](int box, int64_t v) {
    const PositionRange& r = rules_.ranges[static_cast<size_t>(box)];
    return v >= r.min && v <= r.max;
  };
  if (!within(minBox, newMin) || !within(maxBox, newMax)) return false;
  // Bounds that cross would be refused on one side only, and the range would change its width.
  if (rules_.refuseCrossing && pos[static_cast<size_t>(minBox)] > pos[static_cast<size_t>(maxBox)]) return false;
  // The bound on the side the range moves to goes first: the other one then never crosses it, whatever the
  // step, so the main chart's boxes refuse neither.
  if (forward) {
    // Example: left 0..100 with step 150, moved Up: the maximum goes to 250 first, then the
    // minimum to 150. Setting the minimum first would be refused against the maximum of 100.
    setPosition(maxBox, static_cast<int>(newMax));
    setPosition(minBox, static_cast<int>(newMin));
  } else {
    setPosition(minBox, static_cast<int>(newMin));
    setPosition(maxBox, static_cast<int>(newMax));
  }
  return true;
}

// The boxes are first opened to their full range with step 0, so with high not below low neither
// new bound is refused against an old one. Example: low 20 and high 70 give a margin of 5; the
// minimum 14.5 rounds to 14, the maximum 75.5 to 76, and the step is 6.
void AxisBoxes::scaleLeft(double low, double high) {
  setPosition(Box::LeftMin, rules_.ranges[Box::LeftMin].min);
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
  // Minimums go 0.5 lower and maximums 0.5 higher before rounding, so a left axis of -3.2..47.1
  // becomes -4..48.
  snap(Box::LeftMin, axes_.left.min - 0.5);
  snap(Box::LeftMax, axes_.left.max + 0.5);
  snap(Box::BottomMin, axes_.bottom.min - 0.5);
  snap(Box::BottomMax, axes_.bottom.max + 0.5);
}

void AxisBoxes::restoreMain(const std::array<int, 6>& positions) {
  for (int box = 0; box < 6; ++box) axes_.UpDown[static_cast<size_t>(box)] = clamp(box, positions[box]);
  const auto& p = axes_.UpDown;
  axes_.left.min = p[Box::LeftMin];
  // A maximum below its minimum leaves the scale's earlier value (from startAxes, in
  // restoreMainChart) while the box keeps the stored position.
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
  // Example: a stored left axis of 50..20 becomes 50..60 in both box and scale. The bottom bounds
  // are taken as stored.
  if (p[Box::LeftMin] >= p[Box::LeftMax]) p[Box::LeftMax] = clamp(Box::LeftMax, p[Box::LeftMin] + 10);
  axes_.left.max = p[Box::LeftMax];
  axes_.left.increment = p[Box::LeftStep];
  axes_.bottom.min = p[Box::BottomMin];
  axes_.bottom.max = p[Box::BottomMax];
  axes_.bottom.increment = p[Box::BottomStep];
}

}  // namespace varmex

namespace varmex {

// Empty for a chart that takes every bound, for a box outside 0..5 and for the step boxes. It uses
// apply's test and names the opposite bound rounded: LeftMax at -50 under a left minimum of 0
// gives the below-minimum text with 0.
std::string boxRefusal(const ChartAxes& axes, const AxisRules& rules, int box, int language) {
  if (!rules.refuseCrossing || box < 0 || box > 5) return {};
  const int p = axes.UpDown[static_cast<size_t>(box)];
  const auto refused = [language](AppText why, double bound) {
    return appText(language, why, {std::to_string(nearestPosition(bound))});
  };
  switch (box) {
    case Box::LeftMax:
      return p < axes.left.min ? refused(AppText::AxisMaximumBelowMinimum, axes.left.min) : std::string();
    case Box::LeftMin:
      return p > axes.left.max ? refused(AppText::AxisMinimumAboveMaximum, axes.left.max) : std::string();
    case Box::BottomMin:
      return p > axes.bottom.max ? refused(AppText::AxisMinimumAboveMaximum, axes.bottom.max) : std::string();
    case Box::BottomMax:
      return p < axes.bottom.min ? refused(AppText::AxisMaximumBelowMinimum, axes.bottom.min) : std::string();
    default:
      return {};
  }
}

}  // namespace varmex
