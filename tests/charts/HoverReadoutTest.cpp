#include <gtest/gtest.h>

#include "charts/HoverReadout.h"

using namespace varmex;

TEST(HoverReadoutTest, EachShownLineShowsItsPointNearestTheMouse) {
  ChartLine flame{{0, 20}, {1, 35.5}, {2, 50}, {3, 61.25}}, voltage{{0, 12.5}, {1, 12.25}, {2, 12}},
      hidden{{1, 99}}, far{{40, 7}};
  ShownLines lines;
  lines.slices[0] = {&flame, 0};
  lines.slices[1] = {&voltage, 0};
  lines.slices[2] = {&hidden, 0};
  lines.slices[3] = {&far, 0};
  lines.shown = {true, true, false, true};
  const std::array<std::string, 10> names{"Flame", "Voltage", "Hidden", "Far"};

  const HoverReadout at = hoverReadout(lines, 1.2, 0.5);
  EXPECT_EQ(at.x, 1);  // the X of the nearest point, so the values are those the lines hold
  EXPECT_EQ(hoverText(at, names, '.'), "X: 1\nFlame: 35.5\nVoltage: 12.25");
  EXPECT_EQ(hoverText(at, names, ','), "X: 1\nFlame: 35,5\nVoltage: 12,25");
  // Past the end of one line: only the lines with a point near.
  EXPECT_EQ(hoverText(hoverReadout(lines, 3.1, 0.5), names, '.'), "X: 3\nFlame: 61.25");
  // Nothing near: the mouse's own X, no values.
  const HoverReadout empty = hoverReadout(lines, 20.37, 0.5);
  EXPECT_FALSE(empty.any());
  EXPECT_EQ(hoverText(empty, names, '.'), "X: 20.37");
  // The detached window's Clear hides the points before its place.
  lines.slices[0].from = 2;
  EXPECT_EQ(hoverText(hoverReadout(lines, 1.2, 0.5), names, '.'), "X: 1\nVoltage: 12.25");
}

TEST(HoverReadoutTest, NumbersShowAtMostTwoDecimals) {
  struct Case {
    double v;
    const char* text;
  };
  const Case cases[] = {{86400, "86400"}, {-22, "-22"}, {12.5, "12,5"}, {0.004, "0"}, {-0.004, "0"},
                        {1234.567, "1234,57"}, {-0.5, "-0,5"}};
  for (const Case& c : cases) EXPECT_EQ(readoutNumber(c.v, ','), c.text) << c.v;
}
