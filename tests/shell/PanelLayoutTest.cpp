/*
 * Checks panelPlacement, which lays out the chart, settings, table and information panels inside a
 * window from a bit mask of the visible ones. It also checks panelMask, which builds that mask
 * from four flags. The helper cell gives the rectangle expected at 1000 x 800 for each horizontal
 * and vertical code.
 */
#include <gtest/gtest.h>

#include "shell/PanelLayout.h"

using namespace varmex;

namespace {

// Expected rectangles for a 1000 x 800 window: the cell for each horizontal and vertical code.
PanelRect cell(int h, int v) {
  PanelRect r;
  // Horizontal code 1 is the left column, 2 the right column and any other code the full width.
  // Vertical code 1 is the upper row, 2 the lower row and any other code the full height.
  if (h == 1) r.left = 10, r.width = 765;
  else if (h == 2) r.left = 780, r.width = 195;
  else r.left = 10, r.width = 965;
  if (v == 1) r.top = 160, r.height = 445;
  else if (v == 2) r.top = 610, r.height = 155;
  else r.top = 160, r.height = 605;
  return r;
}

}  // namespace

TEST(PanelLayout, EveryMaskFollowsThePlacementTable) {
  // mask -> codes (h, v) of the visible panels in order chart, settings, table, information; 0 hidden.
  const int table[16][4][2] = {
      {},
      {{3, 3}},
      {{0, 0}, {3, 3}},
      {{1, 3}, {2, 3}},
      {{0, 0}, {0, 0}, {3, 3}},
      {{3, 1}, {0, 0}, {3, 2}},
      {{0, 0}, {2, 3}, {1, 3}},
      {{1, 1}, {2, 1}, {3, 2}},
      {{0, 0}, {0, 0}, {0, 0}, {3, 3}},
      {{1, 3}, {0, 0}, {0, 0}, {2, 3}},
      {{0, 0}, {3, 1}, {0, 0}, {3, 2}},
      {{1, 3}, {2, 1}, {0, 0}, {2, 2}},
      {{0, 0}, {0, 0}, {1, 3}, {2, 3}},
      {{3, 1}, {0, 0}, {1, 2}, {2, 2}},
      {{0, 0}, {2, 1}, {1, 3}, {2, 2}},
      {{1, 1}, {2, 1}, {1, 2}, {2, 2}},
  };
  // Mask 0 shows no panel, so it is skipped. Only panels whose bit is set are compared.
  for (int mask = 1; mask < 16; ++mask) {
    const auto rects = panelPlacement(mask, 1000, 800);
    for (int p = 0; p < 4; ++p) {
      if (!(mask & (1 << p))) continue;
      EXPECT_EQ(rects[p], cell(table[mask][p][0], table[mask][p][1])) << "mask " << mask << " panel " << p;
    }
  }
}

TEST(PanelLayout, AllFourVisibleInA1000By800Window) {
  const auto r = panelPlacement(15, 1000, 800);
  EXPECT_EQ(r[0], (PanelRect{10, 160, 765, 445}));
  EXPECT_EQ(r[1], (PanelRect{780, 160, 195, 445}));
  EXPECT_EQ(r[2], (PanelRect{10, 610, 765, 155}));
  EXPECT_EQ(r[3], (PanelRect{780, 610, 195, 155}));
}

TEST(PanelLayout, OnePanelLeftTakesTheWholeAreaAndSizesTruncate) {
  // A single panel is as wide as the window minus 35 and as high as the window minus 195. At 1001
  // x 803 that is 966 by 608, and at 1000 x 800 it is 965 by 605.
  EXPECT_EQ(panelPlacement(4, 1001, 803)[2], (PanelRect{10, 160, 966, 608}));
  const auto r = panelPlacement(15, 1001, 803);
  EXPECT_EQ(r[0].width, 765);  // 0.8 * 1001 - 35 = 765.8
  EXPECT_EQ(r[3].top, 612);    // 0.8 * 803 - 30 = 612.4
  // Bit p is set for each true flag, so panels 0 and 2 give 1 + 4 = 5.
  EXPECT_EQ(panelMask({true, false, true, false}), 5);
}
