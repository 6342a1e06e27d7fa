/*
 * Builds the detached chart window: a draggable plot drawn from formChartPoints, and an
 * AxisBoxesBar that takes the first four of five buttons as range buttons. The fifth button
 * clears, and the list shows the main chart's line names copied into names_. Every action goes
 * through runHandler to the formChart handlers. The View notifications refresh from
 * state.formChart, except the names, which come from the main chart's StringGrid3. A one-second
 * timer retranslates the buttons, and show and hide events are passed on as visibilityChanged.
 */
#include "window/FormChart.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

#include "charts/CellLook.h"
#include "charts/ChartHandlers.h"
#include "charts/ChartLines.h"
#include "charts/FormChart.h"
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

// The buttons' captions before the timer first sets them, and their translation rows ("Up" .. "Clear").
const char* const kStartCaptions[5] = {"Вверх", "Вниз", "Влево", "Вправо", "Очистка"};
constexpr int kFirstCaptionRow = 50;

}  // namespace

TformChart::TformChart(Core& core, QWidget* parent) : QWidget(parent, Qt::Window), core_(core) {
  setObjectName("formChart");
  // Tahoma, at the point size the widget would otherwise have.
  setFont(QFont("Tahoma", font().pointSize()));
  setMinimumSize(800, 550);
  resize(800, 550);

  plot_ = new SeriesPlot([&state = core.state](int k) { return formChartPoints(state, k); }, this);
  plot_->setDraggable(true);
  // A drag reports both axis scales at once to formChartDragged.
  connect(plot_, &SeriesPlot::axesDragged, this, [this](AxisScale left, AxisScale bottom) {
    runHandler(core_, [&] { formChartDragged(core_, left, bottom); });  // Chart1Scroll, Chart1Zoom
  });

  for (int i = 0; i < 5; ++i) {
    // Made without a parent: AxisBoxesBar reparents the first four, and the fifth is reparented
    // below.
    buttons_[i] = new QPushButton(QString::fromUtf8(kStartCaptions[i]));
    buttons_[i]->setObjectName(QString("Button%1").arg(i + 1));
  }
  boxes_ = new AxisBoxesBar(kFormChartRules, {buttons_[0], buttons_[1], buttons_[2], buttons_[3]}, this);
  buttons_[4]->setParent(this);
  connect(boxes_, &AxisBoxesBar::positionEdited, this,
          [this](int box, int position) { runHandler(core_, [&] { formChartEditChange(core_, box, position); }); });
  connect(boxes_, &AxisBoxesBar::moveClicked, this,
          [this](RangeMove move) { runHandler(core_, [&] { formChartMoveRange(core_, move); }); });
  connect(buttons_[4], &QPushButton::clicked, this, [this] { runHandler(core_, [this] { formChartClear(core_); }); });

  listModel_ = new GridModel(names_, false, false, this);
  list_ = makeGridView(this, listModel_, "StringGrid1", core.state.shell.GridBackColor);
  list_->horizontalHeader()->hide();
  list_->verticalHeader()->hide();
  list_->verticalHeader()->setDefaultSectionSize(SeriesListDelegate::kRowHeight);
  list_->setColumnWidth(0, 184);
  list_->setFixedWidth(184 + 2 * list_->frameWidth() + 18);
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  list_->setItemDelegate(new SeriesListDelegate(
      SeriesListDelegate::Kind::FormChartList,
      [&f = core.state.formChart](int k) { return k < 10 ? f.seriesColor[k] : kBlack; }, core.state.shell.GridBackColor,
      list_));
  new SeriesListClicks(
      list_, [this](int row, bool ctrl) { runHandler(core_, [&] { formChartListClick(core_, row, ctrl); }); },
      [this](int row) { StringGrid1DblClick(row); });

  pickColor = colorDialog(this);

  auto* grid = new QGridLayout(this);
  grid->addWidget(plot_, 0, 0);
  grid->addWidget(list_, 0, 1, 2, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(boxes_, 1);
  bottom->addWidget(buttons_[4]);
  grid->addLayout(bottom, 1, 0);
  grid->setRowStretch(0, 1);

  // Timer1Timer runs every 1000 ms; the unique_ptr ties the timer's life to the window.
  Timer1 = core.loop.createTimer(1000, true, [this] { Timer1Timer(); });
  // names_ is filled first so the list shows names from the start.
  parameterListChanged();
  chartAxesChanged();
  chartLookChanged();
  captionsChanged();
}

TformChart::~TformChart() = default;

// Counts from 1: button(1) is buttons_[0] and button(5) is the Clear button.
QPushButton* TformChart::button(int number) const { return buttons_[static_cast<size_t>(number - 1)]; }

void TformChart::Timer1Timer() {
  // Captions are rewritten only when formChartTimer1Timer returns true; button i + 1 takes
  // translation row 50 + i, so Clear is row 54.
  if (!formChartTimer1Timer(core_.state)) return;
  for (int i = 0; i < 5; ++i) buttons_[i]->setText(qstr(translate(core_.state, kFirstCaptionRow + i)));
}

void TformChart::chartPointAdded(int series) { plot_->pointAdded(series); }
void TformChart::chartCleared() { plot_->allReplaced(); }
void TformChart::chartSeriesReplaced(int series) { plot_->lineReplaced(series); }

void TformChart::chartAxesChanged() {
  const FormChartState& f = core_.state.formChart;
  boxes_->showPositions(f.axes.UpDown);
  plot_->setAxes(f.axes.left, f.axes.bottom);
}

void TformChart::chartLookChanged() {
  const FormChartState& f = core_.state.formChart;
  for (int k = 0; k < kChartLines; ++k) plot_->setLineLook(k, f.seriesColor[k], f.seriesShown[k]);
  list_->viewport()->update();
}

void TformChart::parameterListChanged() {
  // Each line's name is column 1 of the main chart's parameter list, copied into this list's
  // single column.
  for (int k = 0; k < kChartLines; ++k) names_.setCell(0, k, core_.state.chart.StringGrid3.cell(1, k));
  listModel_->cellsChanged();
}

void TformChart::captionsChanged() {
  const int language = core_.state.shell.LangIndex;
  setWindowTitle(qstr(appText(language, AppText::ChartWindow)));
  boxes_->setHints(language);
}

void TformChart::StringGrid1DblClick(int row) {
  if (!listRowHasLine(core_.state, row)) return;
  const auto color = pickSeriesColor(pickColor, core_.state.formChart.seriesColor[row]);
  if (color) runHandler(core_, [&] { formChartSetSeriesColor(core_, row, *color); });
}

void TformChart::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Stays true after the window is hidden again, so wasShown covers the whole run.
  wasShown_ = true;
  emit visibilityChanged(true);
}

void TformChart::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  emit visibilityChanged(false);
}

// Only the plot fades; the list is drawn as before.
void TformChart::linkStateChanged() { plot_->setFaded(linkDown(core_.state)); }

}  // namespace varmex
