#pragma once
#include "charts/ChartAxes.h"
#include "core/Core.h"

namespace varmex {

// The main chart's axis boxes and range buttons: Edit1Change..Edit6Change (box 0..5) and Button1Click..
// Button4Click.
void EditChange(Core& core, int box, int position);
void moveChartRange(Core& core, RangeMove direction);

// Row `row` of a chart's list names a line.
bool listRowHasLine(const State& state, int row);
// The colour the user picked for line k (StringGrid3DblClick, after the colour dialog).
void setSeriesColor(Core& core, int k, SeriesColor color);

// Builds the main chart's axes from stored positions and colours (before ChartAxesReady is set).
void restoreMainChart(ChartState& chart, const std::array<int, 6>& positions,
                      const std::array<SeriesColor, 10>& colors);

}  // namespace varmex
