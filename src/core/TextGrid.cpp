/*
 * Keeps every row exactly cols_ strings long and clamps negative sizes to zero, so cell and
 * setCell can index after one bounds check.
 */
#include "core/TextGrid.h"

namespace varmex {

void TextGrid::resize(int rows, int cols) {
  cols_ = cols < 0 ? 0 : cols;
  rows_.resize(rows < 0 ? 0 : rows);
  for (auto& r : rows_) r.resize(cols_);
}

const std::string& TextGrid::cell(int col, int row) const {
  // Static, so the returned reference outlives the call.
  static const std::string empty;
  if (row < 0 || row >= rowCount() || col < 0 || col >= cols_) return empty;
  return rows_[row][col];
}

void TextGrid::setCell(int col, int row, std::string text) {
  if (row < 0 || row >= rowCount() || col < 0 || col >= cols_) return;
  rows_[row][col] = std::move(text);
}

}  // namespace varmex
