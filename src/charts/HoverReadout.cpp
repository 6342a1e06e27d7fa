/*
 * Builds the hover readout in two passes over the shown lines. The first pass finds, among each
 * line's point nearest the mouse X and within reach, the one closest to it. The second pass
 * samples every shown line at that X. The resulting numbers are rounded to two decimals, trimmed
 * and given the user's separator.
 */
#include "charts/HoverReadout.h"

#include <cmath>
#include <cstdio>

namespace varmex {

bool HoverReadout::any() const {
  for (const auto& p : points)
    if (p) return true;
  return false;
}

HoverReadout hoverReadout(const ShownLines& lines, double x, double reach) {
  HoverReadout readout;
  readout.x = x;
  std::optional<double> nearestX;
  for (int k = 0; k < kChartLines; ++k) {
    const LineSlice& slice = lines.slices[k];
    if (!lines.shown[k] || !slice.line) continue;
    const auto at = slice.line->nearestTo(x, slice.from);
    if (!at) continue;
    const ChartPoint p = (*slice.line)[*at];
    // A line whose nearest point is out of reach takes no part in choosing the X.
    if (std::abs(p.x - x) > reach) continue;
    if (!nearestX || std::abs(p.x - x) < std::abs(*nearestX - x)) nearestX = p.x;
  }
  if (!nearestX) return readout;
  // Every line's value at the X found: the lines sampled together show the same frame's values.
  readout.x = *nearestX;
  for (int k = 0; k < kChartLines; ++k) {
    const LineSlice& slice = lines.slices[k];
    if (!lines.shown[k] || !slice.line) continue;
    const auto at = slice.line->nearestTo(readout.x, slice.from);
    // Reach is still measured from the mouse X, not from readout.x. For example, with mouse 10,
    // reach 1 and chosen X 10.8, a line whose nearest point is at 11.5 shows nothing, since 1.5 >
    // 1.
    if (at && std::abs((*slice.line)[*at].x - x) <= reach) readout.points[k] = (*slice.line)[*at];
  }
  return readout;
}

std::string readoutNumber(double v, char decimalSeparator) {
  char text[64];
  // For example, 2.5 prints as "2.50", is trimmed to "2.5" and becomes "2,5" with ','; 3.0 gives
  // "3"; and -0.004 rounds to -0, which prints as "-0.00", is trimmed to "-0" and is shown as "0".
  std::snprintf(text, sizeof text, "%.2f", std::round(v * 100) / 100);
  std::string out = text;
  const size_t dot = out.find('.');
  if (dot != std::string::npos) {
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
    else out[dot] = decimalSeparator;
  }
  if (out == "-0") out = "0";
  return out;
}

std::string hoverText(const HoverReadout& readout, const std::array<std::string, 10>& names, char decimalSeparator) {
  std::string text = "X: " + readoutNumber(readout.x, decimalSeparator);
  for (int k = 0; k < kChartLines; ++k)
    if (readout.points[k]) text += "\n" + names[k] + ": " + readoutNumber(readout.points[k]->y, decimalSeparator);
  return text;
}

}  // namespace varmex
