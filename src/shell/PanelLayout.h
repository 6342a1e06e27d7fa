#pragma once
#include <array>

namespace varmex {

struct PanelRect {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const PanelRect&) const = default;
};

// Bits of the visibility mask: chart 1, settings 2, table 4, information 8.
int panelMask(const std::array<bool, 4>& visible);
// Where each of the four panels goes in a window of outer size width x height, by the placement table.
// Hidden panels get the full area (they are not shown).
std::array<PanelRect, 4> panelPlacement(int mask, int width, int height);

}  // namespace varmex
