#pragma once
#include <string>
#include <vector>

namespace varmex {

// The contents of a string grid: row 0 holds the headers, column 0 the row labels where a grid has them.
class TextGrid {
 public:
  TextGrid() = default;
  TextGrid(int rows, int cols) { resize(rows, cols); }

  int rowCount() const { return static_cast<int>(rows_.size()); }
  int colCount() const { return cols_; }
  void resize(int rows, int cols);
  void setRowCount(int rows) { resize(rows, cols_); }
  void setColCount(int cols) { resize(rowCount(), cols); }
  void appendRow() { rows_.emplace_back(cols_); }
  void clear() {
    for (auto& r : rows_)
      for (auto& c : r) c.clear();
  }

  // Out-of-range reads give an empty text; out-of-range writes are ignored.
  const std::string& cell(int col, int row) const;
  void setCell(int col, int row, std::string text);

  bool operator==(const TextGrid&) const = default;

 private:
  std::vector<std::vector<std::string>> rows_;
  int cols_ = 0;
};

}  // namespace varmex
