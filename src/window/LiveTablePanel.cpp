#include "window/LiveTablePanel.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include "models/GridModel.h"
#include "window/WidgetHelpers.h"

namespace varmex {

LiveTablePanel::LiveTablePanel(Core& core, QWidget* parent) : QFrame(parent), core_(core) {
  setObjectName("Panel3");
  setFrameShape(QFrame::StyledPanel);
  model_ = new GridModel(core.state.grids.StringGrid1, true, false, this);
  view_ = makeGridView(this, model_, "StringGrid1", core.state.shell.GridBackColor);
  view_->verticalHeader()->hide();
  view_->setColumnHidden(0, true);  // column 0 has width 0 in the grid: never shown
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(view_);
}

void LiveTablePanel::liveTableReset() {
  model_->reset();
  // The header of the column that gives the charts' X values is marked.
  model_->setMarkedColumn(core_.state.profile.XAxisColumn + 1);
  view_->setColumnHidden(0, true);
  // A loaded recording sizes its columns by their names.
  const auto& widths = core_.state.grids.liveColumnWidths;
  for (size_t c = 1; c < widths.size(); ++c)
    if (widths[c] > 0) view_->setColumnWidth(static_cast<int>(c), widths[c]);
}

void LiveTablePanel::liveTableRowAppended() { model_->syncRows(); }
void LiveTablePanel::liveTableCellChanged(int col, int row) { model_->cellChanged(col, row); }
void LiveTablePanel::liveTableScrollToLast() { view_->scrollToBottom(); }

}  // namespace varmex
