/*
 * Presents a TextGrid to Qt views, mapping model coordinates to grid coordinates by skipping row 0
 * and column 0 when they serve as headers. rows_ and cols_ hold the size the views were last told;
 * reset, syncRows and the change methods compare the grid against them and emit only the matching
 * Qt signals. The stale row, marked column and hints are kept in grid coordinates.
 */
#include "models/GridModel.h"

#include <QColor>

namespace varmex {

GridModel::GridModel(const TextGrid& grid, bool headerRow, bool headerColumn, QObject* parent)
    : QAbstractTableModel(parent), grid_(&grid), headerRow_(headerRow), headerColumn_(headerColumn) {
  rows_ = modelRows(grid.rowCount());
  cols_ = modelCols(grid.colCount());
}

// With a header row, a 5-row grid gives 4 model rows; an empty grid gives 0, not -1.
int GridModel::modelRows(int gridRows) const { return std::max(0, gridRows - (headerRow_ ? 1 : 0)); }
int GridModel::modelCols(int gridCols) const { return std::max(0, gridCols - (headerColumn_ ? 1 : 0)); }

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }
int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int col = gridCol(index.column()), row = gridRow(index.row());
  // The gray foreground is answered before the role filter below; staleRow_ is a grid row, so it
  // is compared with the mapped row.
  if (role == Qt::ForegroundRole && row == staleRow_) return QColor(Qt::gray);
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  if (role == Qt::ToolTipRole && cellHints_) {
    const QString hint = cellHints_(col, row);
    if (!hint.isEmpty()) return hint;
  }
  const std::string& text = grid_->cell(col, row);
  // An empty cell shows an empty text but gives no tooltip.
  if (text.empty()) return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
  return QString::fromStdString(text);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  const bool marked = orientation == Qt::Horizontal && gridCol(section) == markedColumn_;
  if (marked && role == Qt::BackgroundRole) return QColor(Qt::gray);
  if (marked && role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignTop);
  if (role == Qt::ToolTipRole && orientation == Qt::Horizontal) {
    const QString hint = headerHints_.value(gridCol(section));
    if (!hint.isEmpty()) return hint;
  }
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  if (orientation == Qt::Horizontal)
    return headerRow_ ? QString::fromStdString(grid_->cell(gridCol(section), 0)) : QVariant();
  return headerColumn_ ? QString::fromStdString(grid_->cell(0, gridRow(section))) : QVariant();
}

void GridModel::reset() {
  beginResetModel();
  rows_ = modelRows(grid_->rowCount());
  cols_ = modelCols(grid_->colCount());
  endResetModel();
}

void GridModel::syncRows() {
  // A changed column count cannot be told as row insertions, so the whole model resets.
  if (modelCols(grid_->colCount()) != cols_) return reset();
  const int rows = modelRows(grid_->rowCount());
  if (rows > rows_) {
    // Example with a header row: rows_ is 3 and the grid grows to 6 rows, so model rows 3 to 4 are
    // inserted.
    beginInsertRows({}, rows_, rows - 1);
    rows_ = rows;
    endInsertRows();
  } else if (rows < rows_) {
    beginRemoveRows({}, rows, rows_ - 1);
    rows_ = rows;
    endRemoveRows();
  }
}

void GridModel::cellChanged(int col, int row) {
  const int r = row - gridRow(0), c = col - gridCol(0);
  const bool rowOk = r >= 0 && r < rows_, colOk = c >= 0 && c < cols_;
  // Header cells are checked first; with both headers, the corner cell (0, 0) gives c = -1, so no
  // signal is sent.
  if (headerRow_ && row == 0) {
    if (colOk) emit headerDataChanged(Qt::Horizontal, c, c);
  } else if (headerColumn_ && col == 0) {
    if (rowOk) emit headerDataChanged(Qt::Vertical, r, r);
  } else if (rowOk && colOk) {
    const QModelIndex at = index(r, c);
    emit dataChanged(at, at, {Qt::DisplayRole});
  }
}

void GridModel::cellsChanged() {
  // With no rows or columns there is no valid index to span.
  if (rows_ == 0 || cols_ == 0) return;
  emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1), {Qt::DisplayRole});
  if (headerRow_) emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
  if (headerColumn_) emit headerDataChanged(Qt::Vertical, 0, rows_ - 1);
}

void GridModel::setHeaderHints(QStringList hints) {
  headerHints_ = std::move(hints);
  if (cols_ > 0) emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
}

void GridModel::setStaleRow(int row) {
  if (row == staleRow_) return;
  const int before = staleRow_;
  staleRow_ = row;
  // Both the old and the new stale row are repainted; -1 and rows outside the model are skipped.
  for (const int r : {before, row}) {
    const int m = r - gridRow(0);
    if (r >= 0 && m >= 0 && m < rows_ && cols_ > 0)
      emit dataChanged(index(m, 0), index(m, cols_ - 1), {Qt::ForegroundRole});
  }
}

void GridModel::setMarkedColumn(int col) {
  if (col == markedColumn_) return;
  markedColumn_ = col;
  if (cols_ > 0) emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
}

}  // namespace varmex
