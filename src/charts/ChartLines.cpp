/*
 * Feeds live values into the ten chart lines and works out what each chart window shows of them.
 * PlotColumnValue appends to every line bound to a column and records newestX for Follow. The
 * detached window shows each line from its own clear mark while the line keeps the generation it
 * had at that clear. Both lists share listRowClicked through a ChartLinesView of shown flags, axis
 * boxes and point accessors.
 */
#include "charts/ChartLines.h"

#include <cmath>

namespace varmex {

void PlotColumnValue(Core& core, int column, double x, double y) {
  ChartState& s = core.state.chart;
  for (int k = 0; k < kChartLines; ++k) {
    // Several lines may draw one column, and each of them gets the point.
    if (s.SeriesColumns[k] != column) continue;
    s.ChartSeries[k].push_back({x, y});
    s.newestX = x;
    core.view.chartPointAdded(k);
  }
}

void releaseChartLines(Core& core) {
  for (ProfileColumn& column : core.state.profile.columns) column.plotted = false;
  core.state.chart.releaseLines();
  core.view.chartCleared();
  core.view.parameterListChanged();
  core.view.chartLookChanged();
}

LineSlice formChartSlice(const State& state, int k) {
  const ChartLine& line = state.chart.ChartSeries[k];
  const FormChartState& f = state.formChart;
  // With matching generations the detached window starts at its clear mark, held to the line's
  // size; otherwise it starts at 0. Example: cleared at 120 with the line now 200 points long, it
  // shows from point 120.
  const bool sameLine = f.clearedGeneration[k] == state.chart.seriesGeneration[k];
  return {&line, sameLine ? std::min(f.clearedAt[k], line.size()) : 0};
}

std::span<const ChartPoint> formChartPoints(const State& state, int k) { return formChartSlice(state, k).points(); }

ShownLines mainChartLines(const State& s) {
  ShownLines lines;
  for (int k = 0; k < kChartLines; ++k) {
    lines.slices[k] = {&s.chart.ChartSeries[k], 0};
    lines.shown[k] = s.chart.seriesShown[k] && s.chart.SeriesColumns[k] != -1;
  }
  return lines;
}

ShownLines formChartLines(const State& s) {
  ShownLines lines;
  for (int k = 0; k < kChartLines; ++k) {
    lines.slices[k] = formChartSlice(s, k);
    lines.shown[k] = s.formChart.seriesShown[k] && s.chart.SeriesColumns[k] != -1;
  }
  return lines;
}

void YExtent::include(std::span<const ChartPoint> points) {
  for (const ChartPoint& p : points) {
    // Only a NaN Y is skipped. Since the scan starts at 10000 and -10000, points at 20000 and
    // 30000 give low 10000 and high 30000.
    if (std::isnan(p.y)) continue;
    any = true;
    if (p.y < low) low = p.y;
    if (p.y > high) high = p.y;
  }
}

void listRowClicked(ChartLinesView lines, int row, bool ctrl) {
  if (row >= 0 && row < kChartLines && lines.hasLine(row)) {
    YExtent extent;
    extent.include(lines.points(row));
    // A line without a usable point changes neither the flags nor the axis.
    if (!extent.any) return;
    for (int k = 0; k < kChartLines; ++k)
      if (k == row)
        lines.shown[k] = true;
      else if (!ctrl)
        lines.shown[k] = false;
    lines.boxes.scaleLeft(extent.low, extent.high);
    return;
  }
  // For any other row every flag goes on, and the axis is fitted only when some line has a point.
  lines.shown.fill(true);
  YExtent extent;
  for (int k = 0; k < kChartLines; ++k) extent.include(lines.points(k));
  if (extent.any) lines.boxes.scaleLeft(extent.low, extent.high);
}

void StringGrid3Click(Core& core, int row, bool ctrl) {
  ChartState& chart = core.state.chart;
  chart.follow = false;  // the list's fit replaces Follow's
  listRowClicked({chart.seriesShown, AxisBoxes(chart.axes, kMainChartRules, chart.ChartAxesReady),
                  [&chart](int k) { return chart.ChartSeries[k].points(); },
                  [&chart](int k) { return !chart.StringGrid3.cell(1, k).empty(); }},
                 row, ctrl);
  core.view.chartAxesChanged();
  core.view.chartLookChanged();
}

void formChartListClick(Core& core, int row, bool ctrl) {
  State& s = core.state;
  FormChartState& f = s.formChart;
  f.follow = false;
  listRowClicked(
      {f.seriesShown, AxisBoxes(f.axes, kFormChartRules, f.ready), [&s](int k) { return formChartPoints(s, k); },
       [&s](int k) { return !s.chart.StringGrid3.cell(1, k).empty(); }},
      row, ctrl);
  core.view.chartAxesChanged();
  core.view.chartLookChanged();
}

}  // namespace varmex
