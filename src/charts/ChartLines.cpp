#include "charts/ChartLines.h"

namespace varmex {

void PlotColumnValue(Core& core, int column, double x, double y) {
  ChartState& s = core.state.chart;
  for (int k = 0; k < static_cast<int>(s.SeriesColumns.size()); ++k) {
    if (s.SeriesColumns[k] != column) continue;
    s.ChartSeries[k].push_back({x, y});
    core.view.chartPointAdded(k);
  }
}

}  // namespace varmex
