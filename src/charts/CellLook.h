#pragma once
#include <array>
#include <optional>

#include "core/State.h"

namespace varmex {

// Pixel rectangles as the grids draw them: left, top, right and bottom edges included.
struct CellRect {
  int left, top, right, bottom;
  bool operator==(const CellRect&) const = default;
};

inline constexpr SeriesColor kWhite = 0xFFFFFF;
inline constexpr SeriesColor kBlack = 0x000000;

// The live table's header cell of grid column `col`: gray when its column gives the charts' X values, and a
// strip along its bottom in the colour of the line drawing it (white when all ten lines were taken).
struct LiveHeaderLook {
  bool xAxis = false;
  std::optional<SeriesColor> strip;
  bool operator==(const LiveHeaderLook&) const = default;
};
LiveHeaderLook liveHeaderLook(const State& state, int col);
// The strip's place in a header cell.
CellRect headerStrip(const CellRect& cell);

// The parameter list's name cell: a frame three pixels thick in the line's colour, as three rounded
// rectangles along the cell's lower part (from the first row's height less 10 pixels down).
inline constexpr int kListFrameRadius = 5;
std::array<CellRect, 3> listNameFrames(const CellRect& cell, int firstRowHeight);
// The detached window's list: the cell's lower part filled with the line's colour.
CellRect formChartListStrip(const CellRect& cell, int firstRowHeight);

// Colour channels of a stored series colour.
Rgb rgbOf(SeriesColor color);
SeriesColor seriesColorOf(Rgb rgb);

}  // namespace varmex
