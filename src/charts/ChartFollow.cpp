#include "charts/ChartFollow.h"

#include <algorithm>
#include <cmath>

#include "charts/ChartAxes.h"
#include "charts/ChartLines.h"

namespace varmex {

namespace {

// The left axis spans the lines' values in at most this many steps, and a step's rounding on each side.
constexpr double kFollowSteps = 8;
// A bottom axis of no width follows over ten minutes of status frames.
constexpr int64_t kDefaultWidth = 600;

int position(double v) { return static_cast<int>(std::clamp(v, double{-kPositionLimit}, double{kPositionLimit})); }

// The newest point when no live point has come yet: the latest X of the lines' last points.
std::optional<double> newestOf(const State& s) {
  if (s.chart.newestX) return s.chart.newestX;
  std::optional<double> newest;
  for (const ChartLine& line : s.chart.ChartSeries)
    if (!line.empty()) newest = std::max(newest.value_or(line.back().x), line.back().x);
  return newest;
}

}  // namespace

bool followNewest(ChartAxes& axes, double newestX, const ShownLines& lines) {
  if (!std::isfinite(newestX)) return false;
  const ChartAxes before = axes;
  auto& pos = axes.UpDown;
  int64_t width = int64_t{pos[Box::BottomMax]} - pos[Box::BottomMin];
  if (width <= 0) width = kDefaultWidth;
  double xMin = pos[Box::BottomMin], xMax = xMin + static_cast<double>(width);
  if (newestX > xMax) {
    xMax = std::ceil(newestX + static_cast<double>(width) / 10);
    xMin = xMax - static_cast<double>(width);
  } else if (newestX < xMin) {
    xMin = std::floor(newestX - static_cast<double>(width) / 10);
    xMax = xMin + static_cast<double>(width);
  }
  pos[Box::BottomMin] = position(xMin);
  pos[Box::BottomMax] = position(xMax);
  axes.bottom.min = pos[Box::BottomMin];
  axes.bottom.max = pos[Box::BottomMax];

  std::optional<YRange> range;
  for (int k = 0; k < kChartLines; ++k) {
    if (!lines.shown[k] || !lines.slices[k].line) continue;
    const auto r = lines.slices[k].line->yRangeWithin(axes.bottom.min, axes.bottom.max, lines.slices[k].from);
    if (!r) continue;
    range = range ? YRange{std::min(range->low, r->low), std::max(range->high, r->high)} : *r;
  }
  if (range) {
    const double span = range->high - range->low, room = span / 50;
    const double step = roundStep(std::max(span / kFollowSteps, 1.0));
    double low = std::floor(range->low / step) * step, high = std::ceil(range->high / step) * step;
    // A line along the frame is hard to see: one step more on a side where it comes that close.
    if (range->low - low < room) low -= step;
    if (high - range->high < room) high += step;
    if (high - low < step) {  // a flat line sits in the middle of two steps
      low -= step;
      high += step;
    }
    pos[Box::LeftMin] = position(low);
    pos[Box::LeftMax] = position(high);
    pos[Box::LeftStep] = position(step);
    axes.left = {static_cast<double>(pos[Box::LeftMin]), static_cast<double>(pos[Box::LeftMax]),
                 static_cast<double>(pos[Box::LeftStep])};
  }
  return axes != before;
}

void followNewestPoint(Core& core) {
  State& s = core.state;
  if (!s.chart.follow && !s.formChart.follow) return;
  const auto newest = newestOf(s);
  if (!newest) return;
  bool changed = false;
  if (s.chart.follow && s.chart.ChartAxesReady) changed |= followNewest(s.chart.axes, *newest, mainChartLines(s));
  if (s.formChart.follow && s.formChart.ready) changed |= followNewest(s.formChart.axes, *newest, formChartLines(s));
  if (changed) core.view.chartAxesChanged();
}

void setChartFollow(Core& core, bool on) {
  core.state.chart.follow = on;
  core.view.chartAxesChanged();
  if (on) followNewestPoint(core);
}

void setFormChartFollow(Core& core, bool on) {
  core.state.formChart.follow = on;
  core.view.chartAxesChanged();
  if (on) followNewestPoint(core);
}

}  // namespace varmex
