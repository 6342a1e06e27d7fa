/*
 * Main-chart handlers: each builds a short-lived AxisBoxes over the chart's axes with the main
 * chart's rules, changes state, then tells the view what to redraw. Axis edits and range moves
 * first turn Follow off.
 */
#include "charts/ChartHandlers.h"

namespace varmex {

namespace {
AxisBoxes mainBoxes(ChartState& chart) { return AxisBoxes(chart.axes, kMainChartRules, chart.ChartAxesReady); }
}  // namespace

void EditChange(Core& core, int box, int position) {
  core.state.chart.follow = false;  // the user takes the axes over
  mainBoxes(core.state.chart).setPosition(box, position);
  core.view.chartAxesChanged();
}

void moveChartRange(Core& core, RangeMove direction) {
  core.state.chart.follow = false;
  mainBoxes(core.state.chart).move(direction);
  core.view.chartAxesChanged();
}

bool listRowHasLine(const State& state, int row) {
  // Only rows 0..9 count, and a row names a line when its cell in column 1 of StringGrid3 is not
  // empty.
  return row >= 0 && row < 10 && !state.chart.StringGrid3.cell(1, row).empty();
}

void setSeriesColor(Core& core, int k, SeriesColor color) {
  if (k < 0 || k >= 10) return;
  core.state.chart.seriesColor[static_cast<size_t>(k)] = color;
  core.view.chartLookChanged();
}

void restoreMainChart(ChartState& chart, const std::array<int, 6>& positions,
                      const std::array<SeriesColor, 10>& colors) {
  chart.axes = AxisBoxes::startAxes(kMainChartRules);
  // Not ready, so positions and scales are written without apply. startAxes supplies the values
  // that a refused maximum leaves in place.
  AxisBoxes(chart.axes, kMainChartRules, false).restoreMain(positions);
  chart.seriesColor = colors;
}

}  // namespace varmex
