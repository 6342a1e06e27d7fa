/*
 * Works out how the grids draw their cells: header looks, strip and frame rectangles, and series
 * colours packed as 0xBBGGRR.
 */
#include "charts/CellLook.h"

namespace varmex {

LiveHeaderLook liveHeaderLook(const State& state, int col) {
  LiveHeaderLook look;
  if (col < 1) return look;  // the hidden column 0 has no profile column behind it
  // XAxisColumn is a zero-based profile index and grid columns are shifted by one, so XAxisColumn
  // 0 marks grid column 1.
  look.xAxis = col == state.profile.XAxisColumn + 1;
  const auto& columns = state.profile.columns;
  const auto index = static_cast<size_t>(col - 1);
  if (index < columns.size() && columns[index].plotted) {
    look.strip = kBlack;
    // If several series draw this column, the last match wins; with no match the strip stays
    // black.
    for (int k = 0; k < 10; ++k)
      if (state.chart.SeriesColumns[k] == col) look.strip = state.chart.seriesColor[k];
  } else if (col == state.chart.refusedColumn) {
    look.strip = kWhite;
  }
  return look;
}

// Edges are inclusive, so the strip is five pixels tall.
CellRect headerStrip(const CellRect& cell) { return {cell.left, cell.bottom - 4, cell.right, cell.bottom}; }

std::array<CellRect, 3> listNameFrames(const CellRect& cell, int firstRowHeight) {
  const int top = cell.top + firstRowHeight - 10;
  std::array<CellRect, 3> frames{};
  // Each frame is inset one pixel further on every side, for example left+5, left+6 and left+7.
  for (int i = 0; i < 3; ++i) frames[i] = {cell.left + 5 + i, top + i, cell.right - 5 - i, cell.bottom - i};
  return frames;
}

CellRect formChartListStrip(const CellRect& cell, int firstRowHeight) {
  return {cell.left, cell.top + firstRowHeight - 10, cell.right, cell.bottom};
}

// Red is the low byte, so 0x0000FF gives r=255.
Rgb rgbOf(SeriesColor color) {
  const auto c = static_cast<uint32_t>(color);
  return {static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>((c >> 8) & 0xFF),
          static_cast<uint8_t>((c >> 16) & 0xFF)};
}

SeriesColor seriesColorOf(Rgb rgb) { return rgb.r | rgb.g << 8 | rgb.b << 16; }

}  // namespace varmex
