/*
 * Holds the detached chart window's rules over state.formChart. Each axis action turns follow off,
 * changes the axes through a fresh AxisBoxes view from boxesOf, and then tells the view. Creation
 * keeps ready false while the start axes, stored positions and colours go in. Clear moves only the
 * window's marks and leaves the main chart's points alone.
 */
#include "charts/FormChart.h"

#include "charts/ChartLines.h"

namespace varmex {

namespace {
AxisBoxes boxesOf(FormChartState& f) { return AxisBoxes(f.axes, kFormChartRules, f.ready); }
}  // namespace

void formChartCreate(State& state, const std::array<int, 6>& positions, const std::array<SeriesColor, 10>& colors) {
  FormChartState& f = state.formChart;
  // boxesOf passes `ready` to AxisBoxes, so the stored positions are restored while it is still
  // false; it turns true only after the colours are in place.
  f.ready = false;
  f.axes = AxisBoxes::startAxes(kFormChartRules);
  boxesOf(f).restoreDetached(positions);
  f.seriesColor = colors;
  f.ready = true;
}

void formChartEditChange(Core& core, int box, int position) {
  core.state.formChart.follow = false;  // the user takes the axes over
  boxesOf(core.state.formChart).setPosition(box, position);
  core.view.chartAxesChanged();
}

void formChartMoveRange(Core& core, RangeMove direction) {
  core.state.formChart.follow = false;
  boxesOf(core.state.formChart).move(direction);
  core.view.chartAxesChanged();
}

void formChartClear(Core& core) {
  State& s = core.state;
  for (int k = 0; k < kChartLines; ++k) {
    // The window's lines start again from each series' current length and generation; the main
    // chart's points stay.
    s.formChart.clearedAt[k] = s.chart.ChartSeries[k].size();
    s.formChart.clearedGeneration[k] = s.chart.seriesGeneration[k];
    core.view.chartSeriesReplaced(k);
  }
}

void formChartDragged(Core& core, AxisScale left, AxisScale bottom) {
  FormChartState& f = core.state.formChart;
  f.follow = false;
  f.axes.left.min = left.min;
  f.axes.left.max = left.max;
  f.axes.bottom.min = bottom.min;
  f.axes.bottom.max = bottom.max;
  // The dragged ranges are taken as they come, and the boxes then move them to whole numbers
  // outward.
  boxesOf(f).snapToWholeNumbers();
  core.view.chartAxesChanged();
}

void formChartSetSeriesColor(Core& core, int k, SeriesColor color) {
  // A line number outside 0..kChartLines-1 changes nothing.
  if (k < 0 || k >= kChartLines) return;
  core.state.formChart.seriesColor[static_cast<size_t>(k)] = color;
  core.view.chartLookChanged();
}

bool formChartTimer1Timer(State& state) {
  FormChartState& f = state.formChart;
  // The index is remembered, so a change returns true on one tick only and later ticks return
  // false until the language changes again.
  if (f.rememberedLangIndex == state.shell.LangIndex) return false;
  f.rememberedLangIndex = state.shell.LangIndex;
  return true;
}

}  // namespace varmex
