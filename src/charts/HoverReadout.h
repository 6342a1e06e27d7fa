#pragma once
#include <array>
#include <optional>
#include <string>

#include "charts/ChartLines.h"

namespace varmex {

// What the chart shows under the mouse: a crosshair and, for each shown line, its point nearest to the mouse's
// X. The readout's X is that of the nearest of those points, so the values shown are points the line holds.
struct HoverReadout {
  double x = 0;
  std::array<std::optional<ChartPoint>, 10> points;  // none: the line is not shown or has no point near
  bool any() const;
};

// The readout at X `x`; a line whose nearest point lies further than `reach` from it shows no value.
HoverReadout hoverReadout(const ShownLines& lines, double x, double reach);
// Its text: the X, then each line with a value as "name: value", one a line; numbers with the user's decimal
// separator and at most two decimals, as the table shows them.
std::string hoverText(const HoverReadout& readout, const std::array<std::string, 10>& names, char decimalSeparator);
// A number as the readout shows it.
std::string readoutNumber(double v, char decimalSeparator);

}  // namespace varmex
