/*
 * Builds the main chart panel from three parts: a plot that reads each series straight from
 * state.chart, the parameter list over StringGrid3 with a delegate that colours rows by series
 * colour, and an AxisBoxesBar holding the four range buttons. User actions (list clicks, box
 * edits, range moves, colour picks) go through runHandler into the chart handlers. The View
 * notifications only refresh the widgets from state, and the constructor ends by calling three of
 * them so the widgets start from the current state.
 */
#include "window/ChartPanel.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>

#include "charts/CellLook.h"
#include "charts/ChartHandlers.h"
#include "charts/ChartLines.h"
#include "control/RunHandler.h"
#include "i18n/AppTexts.h"
#include "i18n/Language.h"
#include "link/StatusLine.h"
#include "models/GridModel.h"
#include "window/AxisBoxesBar.h"
#include "window/SeriesListDelegate.h"
#include "window/SeriesPlot.h"
#include "window/WidgetHelpers.h"

namespace varmex {

namespace {

// The range buttons SpeedButton1..4: up, down, left, right; their hints are translation rows 50..53.
QToolButton* rangeButton(int number, Qt::ArrowType arrow) {
  // Made without a parent; AxisBoxesBar reparents it, which is how captionsChanged can still find
  // it by object name among this panel's descendants.
  auto* b = new QToolButton;
  b->setObjectName(QString("SpeedButton%1").arg(number));
  b->setArrowType(arrow);
  b->setAutoRaise(true);
  return b;
}

}  // namespace

ChartPanel::ChartPanel(Core& core, QWidget* parent) : QFrame(parent), core_(core) {
  setObjectName("Panel1");
  setFrameShape(QFrame::StyledPanel);
  const State& s = core.state;
  // The lambda reads series k from the chart each time it is called, so points added later are
  // seen without handing the plot new data.
  plot_ = new SeriesPlot(
      [&chart = core.state.chart](int k) { return std::span<const ChartPoint>(chart.ChartSeries[k]); }, this);

  listModel_ = new GridModel(s.chart.StringGrid3, false, false, this);
  list_ = makeGridView(this, listModel_, "StringGrid3", s.shell.GridBackColor);
  list_->horizontalHeader()->hide();
  list_->verticalHeader()->hide();
  list_->verticalHeader()->setDefaultSectionSize(SeriesListDelegate::kRowHeight);
  list_->setColumnWidth(0, 68);
  list_->setColumnWidth(1, 160);
  // Fixed width is the two columns plus both frame edges plus 18: with a 1-pixel frame, 68 + 160 +
  // 2 + 18 = 248.
  list_->setFixedWidth(68 + 160 + 2 * list_->frameWidth() + 18);
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  list_->setItemDelegate(listDelegate_ = new SeriesListDelegate(
                             SeriesListDelegate::Kind::ParameterList,
                             [&chart = core.state.chart](int k) { return chart.seriesColor[k]; }, s.shell.GridBackColor,
                             list_));
  // Single clicks carry the row and whether Ctrl was held; a double click opens the colour picker.
  new SeriesListClicks(
      list_, [this](int row, bool ctrl) { runHandler(core_, [&] { StringGrid3Click(core_, row, ctrl); }); },
      [this](int row) { StringGrid3DblClick(row); });

  boxes_ = new AxisBoxesBar(kMainChartRules,
                            {rangeButton(1, Qt::UpArrow), rangeButton(2, Qt::DownArrow), rangeButton(3, Qt::LeftArrow),
                             rangeButton(4, Qt::RightArrow)},
                            this);
  for (int i = 0; i < 6; ++i) paintBackground(boxes_->box(i), s.shell.GridBackColor);
  connect(boxes_, &AxisBoxesBar::positionEdited, this,
          [this](int box, int position) { runHandler(core_, [&] { EditChange(core_, box, position); }); });
  connect(boxes_, &AxisBoxesBar::moveClicked, this,
          [this](RangeMove move) { runHandler(core_, [&] { moveChartRange(core_, move); }); });

  pickColor = colorDialog(this);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(2, 2, 2, 2);
  grid->addWidget(plot_, 0, 0);
  grid->addWidget(list_, 0, 1, 2, 1);
  grid->addWidget(boxes_, 1, 0);
  grid->setRowStretch(0, 1);
  chartAxesChanged();
  chartLookChanged();
  captionsChanged();
}

void ChartPanel::chartPointAdded(int series) { plot_->pointAdded(series); }
void ChartPanel::chartCleared() { plot_->allReplaced(); }
void ChartPanel::chartSeriesReplaced(int series) { plot_->lineReplaced(series); }

void ChartPanel::chartAxesChanged() {
  const ChartState& c = core_.state.chart;
  boxes_->showPositions(c.axes.UpDown);
  plot_->setAxes(c.axes.left, c.axes.bottom);
}

void ChartPanel::chartLookChanged() {
  const ChartState& c = core_.state.chart;
  for (int k = 0; k < kChartLines; ++k) plot_->setLineLook(k, c.seriesColor[k], c.seriesShown[k]);
  // The delegate reads colours when it paints, so repainting the viewport is enough to show new
  // ones.
  list_->viewport()->update();
}

void ChartPanel::parameterListChanged() { listModel_->cellsChanged(); }

void ChartPanel::linkStateChanged() {
  // The one stale flag fades both the list's values and the plot's lines.
  const bool stale = linkDown(core_.state);
  listDelegate_->setStale(stale);
  list_->viewport()->update();
  plot_->setFaded(stale);
}

void ChartPanel::captionsChanged() {
  const int language = core_.state.shell.LangIndex;
  boxes_->setHints(language);
  for (int i = 0; i < 4; ++i)
    if (auto* b = findChild<QToolButton*>(QString("SpeedButton%1").arg(i + 1)))
      b->setToolTip(qstr(translate(core_.state, 50 + i)));  // "Up", "Down", "Left", "Right"
  list_->setToolTip(qstr(appText(language, AppText::ChartListHint)));
}

void ChartPanel::StringGrid3DblClick(int row) {
  // Rows without a line open no picker; cancelling the picker leaves the optional empty and
  // changes nothing.
  if (!listRowHasLine(core_.state, row)) return;
  const auto color = pickSeriesColor(pickColor, core_.state.chart.seriesColor[row]);
  if (color) runHandler(core_, [&] { setSeriesColor(core_, row, *color); });
}

}  // namespace varmex
