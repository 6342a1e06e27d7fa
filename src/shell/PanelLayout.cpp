/*
 * Turns the four panel-visibility flags into a 4-bit mask and maps that mask to four rectangles. A
 * table holds, for each mask, a horizontal and vertical code per panel; panelPlacement converts
 * the codes into pixel positions derived from the window size.
 */
#include "shell/PanelLayout.h"

namespace varmex {

namespace {

// Code 1 is the first part (80%), 2 the second part (20%), and any other value is the full span.
struct Codes {
  int h, v;
};

// Horizontal / vertical code of each panel for masks 0..15: 1 first, 2 second, 3 full, 0 hidden.
constexpr Codes kPlacement[16][4] = {
    {{0, 0}, {0, 0}, {0, 0}, {0, 0}},  // 0
    {{3, 3}, {0, 0}, {0, 0}, {0, 0}},  // 1
    {{0, 0}, {3, 3}, {0, 0}, {0, 0}},  // 2
    {{1, 3}, {2, 3}, {0, 0}, {0, 0}},  // 3
    {{0, 0}, {0, 0}, {3, 3}, {0, 0}},  // 4
    {{3, 1}, {0, 0}, {3, 2}, {0, 0}},  // 5
    {{0, 0}, {2, 3}, {1, 3}, {0, 0}},  // 6
    {{1, 1}, {2, 1}, {3, 2}, {0, 0}},  // 7
    {{0, 0}, {0, 0}, {0, 0}, {3, 3}},  // 8
    {{1, 3}, {0, 0}, {0, 0}, {2, 3}},  // 9
    {{0, 0}, {3, 1}, {0, 0}, {3, 2}},  // 10
    {{1, 3}, {2, 1}, {0, 0}, {2, 2}},  // 11
    {{0, 0}, {0, 0}, {1, 3}, {2, 3}},  // 12
    {{3, 1}, {0, 0}, {1, 2}, {2, 2}},  // 13
    {{0, 0}, {2, 1}, {1, 3}, {2, 2}},  // 14
    {{1, 1}, {2, 1}, {1, 2}, {2, 2}},  // 15
};

}  // namespace

// Panel i sets bit i, e.g. {true, false, true, false} gives 5.
int panelMask(const std::array<bool, 4>& visible) {
  int mask = 0;
  for (int i = 0; i < 4; ++i)
    if (visible[i]) mask |= 1 << i;
  return mask;
}

std::array<PanelRect, 4> panelPlacement(int mask, int w, int h) {
  std::array<PanelRect, 4> rects{};
  // The cast cuts toward zero, also for negative values.
  const auto trunc = [](double x) { return static_cast<int>(x); };
  for (int i = 0; i < 4; ++i) {
    // Masking with 15 keeps every mask inside the 16-row table.
    const Codes c = kPlacement[mask & 15][i];
    PanelRect& r = rects[i];
    switch (c.h) {
      // With w = 1000: code 1 gives left 10 and width 765, code 2 gives left 780 and width 195,
      // and full gives left 10 and width 965.
      case 1: r.left = 10, r.width = trunc(0.8 * w - 35); break;
      case 2: r.left = trunc(0.8 * w - 20), r.width = trunc(0.2 * w - 5); break;
      default: r.left = 10, r.width = w - 35; break;
    }
    switch (c.v) {
      case 1: r.top = 160, r.height = trunc(0.8 * h - 195); break;
      // With h = 800: code 1 gives top 160 and height 445, code 2 gives top 610 and height 155,
      // and full gives top 160 and height 605.
      case 2: r.top = trunc(0.8 * h - 30), r.height = trunc(0.2 * h - 5); break;
      default: r.top = 160, r.height = h - 195; break;
    }
  }
  return rects;
}

}  // namespace varmex
