#pragma once
#include "charts/ChartAxes.h"

namespace varmex::test {

// A main chart restored from stored positions, as at start-up.
inline ChartAxes mainChart(const std::array<int, 6>& positions) {
  ChartAxes axes = AxisBoxes::startAxes(kMainChartRules);
  AxisBoxes(axes, kMainChartRules, false).restoreMain(positions);
  return axes;
}

}  // namespace varmex::test
