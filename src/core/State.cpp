/*
 * Formats device versions and keeps spin values within their ranges and chart lines counted by
 * generation.
 */
#include "core/State.h"

#include <algorithm>

namespace varmex {

std::string versionText(const std::vector<int>& version) {
  std::string out;
  for (size_t i = 0; i < version.size(); ++i) {
    if (i) out += '.';
    out += std::to_string(version[i]);
  }
  return out;
}

// With range 8000..24500, 30000 becomes 24500; with min and max both 5 the range is empty and any
// value stays.
void SurfaceState::setSpinEdit(int i, int value) {
  // A spin edit whose range is empty takes any value, as the control does.
  spinEdit[i] = spinMin[i] < spinMax[i] ? std::clamp(value, spinMin[i], spinMax[i]) : value;
}

void SurfaceState::setSpinRange(int i, int min, int max) {
  spinMin[i] = min;
  spinMax[i] = max;
  // Re-applies the current value so a narrowed range pulls it inside.
  setSpinEdit(i, spinEdit[i]);
}

void ChartState::clearSeries(int k) {
  ChartSeries[k].clear();
  ++seriesGeneration[k];
}

void ChartState::releaseLines() {
  for (int k = 0; k < 10; ++k) clearSeries(k);
  SeriesColumns.fill(-1);
  StringGrid3.clear();
  refusedColumn = -1;
  newestX.reset();
}

}  // namespace varmex
