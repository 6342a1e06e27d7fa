#pragma once
#include <string>

#include "core/Core.h"

namespace varmex {

// Builds both charts and restores them from the chart settings file (the first usable one of
// state.chart.settingsSources), then applies the language the file holds. A file that cannot be used leaves
// the defaults and says why in the information panel.
void charFormCreate(Core& core);
// Writes the chart settings file (state.chart.settingsFile) as a whole. On failure returns false with `error`
// naming the file and the reason; the old file stays.
bool charFormDestroy(Core& core, std::string& error);

// A double-click on live-table cell (col, row): on a text column it logs the cell; with Ctrl the column gives
// the charts' X values; otherwise the column's chart line is switched on or off.
void StringGrid1DblClick(Core& core, int col, int row, bool ctrl);
// Switches the chart line of live-table column `col` on (the first free line, replotted from the table's
// cells) or off, as a double-click on a numeric column does.
void toggleColumnChartLine(Core& core, int col);

}  // namespace varmex
