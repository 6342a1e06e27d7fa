/*
 * Flips one panel's visibility flag and has the view lay the panels out again; a panel number
 * outside 0..3 changes nothing.
 */
#include "shell/Panels.h"

namespace varmex {

bool panelsSizeChange(Core& core) {
  core.view.panelsChanged();
  return true;
}

void togglePanel(Core& core, int panel) {
  if (panel < 0 || panel > 3) return;
  auto& visible = core.state.shell.panelVisible;
  visible[panel] = !visible[panel];
  panelsSizeChange(core);
}

}  // namespace varmex
