#pragma once
#include "charts/ChartAxes.h"
#include "core/Core.h"

namespace varmex {

// The detached chart window (TformChart): its rules over state.formChart. It shows the main chart's points.

// FormCreate: its own start axes, then the stored positions and colours; the window is then ready.
void formChartCreate(State& state, const std::array<int, 6>& positions, const std::array<SeriesColor, 10>& colors);
// Edit1Change..Edit6Change and Button1Click..Button4Click of the window.
void formChartEditChange(Core& core, int box, int position);
void formChartMoveRange(Core& core, RangeMove direction);
// Button5Click: its lines start again empty; the main chart keeps its points.
void formChartClear(Core& core);
// Chart1Scroll, Chart1Zoom: the user moved the axes to these ranges; the boxes take whole numbers outward.
void formChartDragged(Core& core, AxisScale left, AxisScale bottom);
// StringGrid1DblClick, after the colour dialog.
void formChartSetSeriesColor(Core& core, int k, SeriesColor color);
// Timer1Timer: true when the language changed since the captions were last set (they are then due).
bool formChartTimer1Timer(State& state);

}  // namespace varmex
