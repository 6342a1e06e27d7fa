#pragma once
#include <QFrame>

#include "core/Core.h"

class QTableView;

namespace varmex {

class GridModel;
class LiveTableHeader;

// Panel 3: the live table (StringGrid1), one row per status frame. Its headers show which column gives the
// charts' X values and which columns the chart lines draw; every cell's full text is its hint; a double-click
// plots a column, picks the X axis (with Ctrl) or logs a text cell.
class LiveTablePanel : public QFrame, public View {
  Q_OBJECT
 public:
  LiveTablePanel(Core& core, QWidget* parent);
  QTableView* view() const { return view_; }
  GridModel* model() const { return model_; }

  void liveTableReset() override;
  void liveTableRowAppended() override;
  void liveTableCellChanged(int col, int row) override;
  void liveTableScrollToLast() override;
  void chartLookChanged() override;
  // While the link is down the last row is drawn gray: its values are no longer current.
  void linkStateChanged() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void StringGrid1DblClick(int col, int row, Qt::KeyboardModifiers modifiers);
  void fitColumnsToHeaders();
  // The tooltip of a cell showing the error mark: the formula and why it failed; empty for any other cell.
  QString formulaErrorHint(int col, int row) const;

  Core& core_;
  GridModel* model_;
  QTableView* view_;
  LiveTableHeader* header_;
};

}  // namespace varmex
