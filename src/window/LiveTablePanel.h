#pragma once
#include <QFrame>

#include "core/Core.h"

class QTableView;

namespace varmex {

class GridModel;
class LiveHeaderView;

// Panel 3: the live table (StringGrid1), one row per status frame.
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

 private:
  void fitColumnsToHeaders();

  Core& core_;
  LiveHeaderView* header_;
  GridModel* model_;
  QTableView* view_;
};

}  // namespace varmex
