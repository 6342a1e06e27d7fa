#pragma once
#include <QAbstractTableModel>
#include <QStringList>
#include <functional>

#include "core/TextGrid.h"

namespace varmex {

// A table model over one of the state's text grids. Row 0 may serve as the column headers and column 0 as
// the row labels, as in a string grid with fixed cells. The model remembers the size the views know, so
// rows appended to the grid reach the views as insertions, never as a full reset.
class GridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  GridModel(const TextGrid& grid, bool headerRow, bool headerColumn, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The grid was replaced: columns, headers, every row.
  void reset();
  // Rows were added at the end (or taken off it): tell the views about those rows only.
  void syncRows();
  // One cell changed; grid coordinates (column, row).
  void cellChanged(int col, int row);
  // Every cell may have changed, the size did not.
  void cellsChanged();
  // Marks the header of grid column `col` (gray, text at the top left), as the chart's X axis; -1 for none.
  void setMarkedColumn(int col);
  // Tooltips of the column headers, by grid column (the full name with its unit); empty: none.
  void setHeaderHints(QStringList hints);
  // A cell's own tooltip in place of its text (grid coordinates); an empty text keeps the cell's text.
  void setCellHints(std::function<QString(int col, int row)> hints) { cellHints_ = std::move(hints); }
  // Grid row `row` is drawn gray, its values no longer current; -1 for none.
  void setStaleRow(int row);
  int staleRow() const { return staleRow_; }

 private:
  int gridRow(int modelRow) const { return modelRow + (headerRow_ ? 1 : 0); }
  int gridCol(int modelCol) const { return modelCol + (headerColumn_ ? 1 : 0); }
  int modelRows(int gridRows) const;
  int modelCols(int gridCols) const;

  const TextGrid* grid_;
  bool headerRow_;
  bool headerColumn_;
  int markedColumn_ = -1;
  QStringList headerHints_;
  std::function<QString(int, int)> cellHints_;
  int staleRow_ = -1;
  int rows_ = 0;  // model rows the views know
  int cols_ = 0;
};

}  // namespace varmex
