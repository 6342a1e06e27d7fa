#include "window/LiveTablePanel.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>
#include <QVBoxLayout>

#include "control/ChartCommands.h"
#include "control/RunHandler.h"
#include "i18n/AppTexts.h"
#include "i18n/Language.h"
#include "link/StatusLine.h"
#include "models/GridModel.h"
#include "window/LiveTableHeader.h"
#include "window/WidgetHelpers.h"

namespace varmex {

LiveTablePanel::LiveTablePanel(Core& core, QWidget* parent) : QFrame(parent), core_(core) {
  setObjectName("Panel3");
  setFrameShape(QFrame::StyledPanel);
  model_ = new GridModel(core.state.grids.StringGrid1, true, false, this);
  view_ = makeGridView(this, model_, "StringGrid1", core.state.shell.GridBackColor);
  header_ = new LiveTableHeader(core.state, view_);
  header_->setObjectName("StringGrid1Header");
  header_->setSectionResizeMode(QHeaderView::Interactive);
  view_->setHorizontalHeader(header_);
  view_->verticalHeader()->hide();
  view_->setColumnHidden(0, true);  // column 0 has width 0 in the grid: never shown
  view_->viewport()->installEventFilter(this);
  // A cell whose formula failed tells why.
  model_->setCellHints([this](int col, int row) { return formulaErrorHint(col, row); });
  connect(header_, &LiveTableHeader::doubleClicked, this,
          [this](int col, Qt::KeyboardModifiers modifiers) { StringGrid1DblClick(col, 0, modifiers); });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(view_);
}

void LiveTablePanel::liveTableReset() {
  model_->reset();
  chartLookChanged();
  view_->setColumnHidden(0, true);
  // A header that repaints works out where a resized column now stands, from the first column on: with its
  // updates off while the columns are sized, sizing them costs the same per column however many there are.
  header_->setUpdatesEnabled(false);
  fitColumnsToHeaders();
  // A loaded recording sizes its columns by their names.
  const auto& widths = core_.state.grids.liveColumnWidths;
  for (size_t c = 1; c < widths.size(); ++c)
    if (widths[c] > 0) view_->setColumnWidth(static_cast<int>(c), widths[c]);
  header_->setUpdatesEnabled(true);
}

// Each column as wide as its name needs, within limits, on two lines where one would be too wide; the tooltip
// carries the name and the unit in full.
void LiveTablePanel::fitColumnsToHeaders() {
  const State& s = core_.state;
  const TextGrid& table = s.grids.StringGrid1;
  QStringList hints;
  bool twoLines = false;
  for (int c = 0; c < table.colCount(); ++c) {
    const QString name = qstr(table.cell(c, 0));
    QString unit;
    if (c >= 1 && c - 1 < static_cast<int>(s.profile.columns.size())) {
      bool number = false;
      const int row = qstr(s.profile.columns[c - 1].unit).trimmed().toInt(&number);
      if (number && row > 0) unit = qstr(translate(s, row)).trimmed();
    }
    hints << (unit.isEmpty() ? name : name + ", " + unit);
    if (c == 0 || name.isEmpty()) continue;
    bool split = false;
    view_->setColumnWidth(c, header_->widthFor(name, &split));
    twoLines = twoLines || split;
  }
  model_->setHeaderHints(hints);
  const QFontMetrics fm(header_->font());
  header_->setFixedHeight((twoLines ? 2 : 1) * fm.lineSpacing() + 8);
}

QString LiveTablePanel::formulaErrorHint(int col, int row) const {
  const State& s = core_.state;
  if (s.grids.StringGrid1.cell(col, row) != kFormulaErrorMark) return {};
  const size_t c = static_cast<size_t>(col - 1);
  const auto& errors = s.formulaFaults.columnError;
  if (col < 1 || c >= errors.size() || c >= s.profile.columns.size() || errors[c].empty()) return {};
  const ProfileColumn& column = s.profile.columns[c];
  return qstr(appText(s.shell.LangIndex, AppText::ColumnFormulaFailed, {column.name, column.formula, errors[c]}));
}

void LiveTablePanel::liveTableRowAppended() {
  model_->syncRows();
  linkStateChanged();  // a new row is current
}

void LiveTablePanel::linkStateChanged() {
  const bool stale = linkDown(core_.state);
  model_->setStaleRow(stale ? core_.state.grids.StringGrid1.rowCount() - 1 : -1);
}
void LiveTablePanel::liveTableCellChanged(int col, int row) { model_->cellChanged(col, row); }
void LiveTablePanel::liveTableScrollToLast() { view_->scrollToBottom(); }

void LiveTablePanel::chartLookChanged() {
  // The header of the column that gives the charts' X values is marked; the strips follow the lines.
  model_->setMarkedColumn(core_.state.profile.XAxisColumn + 1);
  header_->viewport()->update();
}

bool LiveTablePanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick && watched == view_->viewport()) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QModelIndex at = view_->indexAt(mouse->position().toPoint());
    if (at.isValid()) {
      StringGrid1DblClick(at.column(), at.row() + 1, mouse->modifiers());  // model row 0 is grid row 1
      return true;
    }
  }
  return QFrame::eventFilter(watched, event);
}

void LiveTablePanel::StringGrid1DblClick(int col, int row, Qt::KeyboardModifiers modifiers) {
  const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
  runHandler(core_, [&] { varmex::StringGrid1DblClick(core_, col, row, ctrl); });
}

}  // namespace varmex
