#pragma once
#include <functional>
#include <span>

#include "charts/ChartAxes.h"
#include "core/Core.h"

namespace varmex {

inline constexpr int kChartLines = 10;

// Adds the point (x, y) to every chart line drawing live-table column `column`.
void PlotColumnValue(Core& core, int column, double x, double y);

// Releases every chart line (no points, no column, an empty list) and marks no column plotted: the table the
// lines drew is being emptied or replaced.
void releaseChartLines(Core& core);

// What the detached window shows of line k: the points added since its own Clear.
LineSlice formChartSlice(const State& state, int k);
std::span<const ChartPoint> formChartPoints(const State& state, int k);

// The lowest and highest Y of points, the scan starting at 10000 and -10000 as the list click's does.
struct YExtent {
  double low = 10000, high = -10000;
  bool any = false;
  void include(std::span<const ChartPoint> points);
};

// The lines one chart shows: each line's points as that chart has them, and whether it is shown (taken by a
// column and not hidden by a list click).
struct ShownLines {
  std::array<LineSlice, 10> slices;
  std::array<bool, 10> shown{};
};
ShownLines mainChartLines(const State& state);
ShownLines formChartLines(const State& state);

// One chart window's lines as its list sees them.
struct ChartLinesView {
  std::array<bool, 10>& shown;
  AxisBoxes boxes;
  std::function<std::span<const ChartPoint>(int)> points;
  std::function<bool(int)> hasLine;  // the list row names a line
};

// A click on a row of a chart's list: a row with a line shows it (alone, unless Ctrl is held) and fits the
// left axis to it once it has points; any other row shows every line and fits the axis to all their points.
void listRowClicked(ChartLinesView lines, int row, bool ctrl);

// The main chart's list (StringGrid3) and the detached window's list, clicked.
void StringGrid3Click(Core& core, int row, bool ctrl);
void formChartListClick(Core& core, int row, bool ctrl);

}  // namespace varmex
