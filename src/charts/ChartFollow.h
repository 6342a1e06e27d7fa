#pragma once
#include "charts/ChartLines.h"
#include "core/Core.h"

namespace varmex {

// Follow: a chart keeps its newest point in view and fits its left axis to the lines it shows, with round steps.

// One chart's axes after a point at `newestX`: when it lies outside the bottom axis, the axis slides on past it
// by a tenth of its width, keeping the width; the left axis then spans the shown lines' points within the
// bottom axis, out to whole multiples of a round step. Returns true when the axes changed.
bool followNewest(ChartAxes& axes, double newestX, const ShownLines& lines);

// After a frame's points (or a line replotted): each chart with Follow on follows the newest point.
void followNewestPoint(Core& core);
// The Follow toggles of the main chart and of the detached window. Switched on, a chart follows at once.
void setChartFollow(Core& core, bool on);
void setFormChartFollow(Core& core, bool on);

}  // namespace varmex
