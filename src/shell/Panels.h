#pragma once
#include "core/Core.h"

namespace varmex {

// Toggles panel 0..3 (chart, settings, table, information), then lays the panels out again.
void togglePanel(Core& core, int panel);
// Lays the visible panels out again.
bool panelsSizeChange(Core& core);

}  // namespace varmex
