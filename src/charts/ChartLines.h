#pragma once
#include "core/Core.h"

namespace varmex {

// Adds the point (x, y) to every chart line drawing live-table column `column`.
void PlotColumnValue(Core& core, int column, double x, double y);

}  // namespace varmex
