// The four work panels below the ribbon: chart, settings, live table, information.
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>

#include "shell/GridModel.h"
#include "shell/MainWindow.h"
#include "shell/NoticeBanner.h"
#include "shell/PanelLayout.h"

namespace varmex {

namespace {

// Height of the ribbon strip across the top of the window; panelPlacement starts panels at top
// 160, below it.
constexpr int kRibbonHeight = 143;
// Row height for every grid built by makeGridView; the parameter grid overrides it with 40.
constexpr int kLiveRowHeight = 22;
// Names of the menu actions whose checked state mirrors panelVisible, in panel order 0..3.
constexpr const char* kToggles[4] = {"view_btnGraph", "Action2", "Action3", "Action4"};

// The caller must give the returned frame a layout, because buildPanels sets margins on each
// panel's layout() afterwards.
QFrame* makePanel(QWidget* area, const char* name) {
  auto* panel = new QFrame(area);
  panel->setObjectName(name);
  panel->setFrameShape(QFrame::StyledPanel);
  return panel;
}

// Both roles are set so the colour applies to item views and editors (Base) as well as to plain
// widget backgrounds (Window).
void paintBackground(QWidget* w, const Rgb& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Base, QColor(c.r, c.g, c.b));
  pal.setColor(QPalette::Window, QColor(c.r, c.g, c.b));
  w->setPalette(pal);
}

}  // namespace

// The index in panels_ is the panel's index in panelVisible and its bit in panelMask: chart,
// settings, live table, information.
void TSDIAppForm::buildPanels(QWidget* area) {
  State& s = core_->state;
  panels_[0] = buildChartPanel(area);
  panels_[1] = buildSettingsPanel(area);

  panels_[2] = makePanel(area, "Panel3");
  liveModel_ = new GridModel(s.StringGrid1, true, false, this);
  liveView_ = makeGridView(panels_[2], liveModel_, "StringGrid1");
  liveView_->verticalHeader()->hide();
  // liveTableReset hides this column again after each model reset.
  liveView_->setColumnHidden(0, true);  // column 0 has width 0 in the grid: never shown
  (new QVBoxLayout(panels_[2]))->addWidget(liveView_);

  panels_[3] = makePanel(area, "Panel4");
  memo_ = new QPlainTextEdit(panels_[3]);
  memo_->setObjectName("Memo2");
  memo_->setReadOnly(true);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  paintBackground(memo_, s.GridBackColor);
  (new QVBoxLayout(panels_[3]))->addWidget(memo_);

  // Each of the four panels has received a grid or box layout by this point, so layout() is not
  // null here.
  for (QFrame* p : panels_) p->layout()->setContentsMargins(2, 2, 2, 2);
}

QFrame* TSDIAppForm::buildChartPanel(QWidget* area) {
  State& s = core_->state;
  QFrame* panel = makePanel(area, "Panel1");
  auto* chart = new QChart;
  chart->legend()->hide();
  chart->setMargins(QMargins(4, 4, 4, 4));
  axisX_ = new QValueAxis(chart);
  axisY_ = new QValueAxis(chart);
  chart->addAxis(axisX_, Qt::AlignBottom);
  chart->addAxis(axisY_, Qt::AlignLeft);
  // The series count is fixed at ten, and chartPointAdded ignores any other series index.
  for (int i = 0; i < 10; ++i) {
    auto* line = series_[i] = new QLineSeries(chart);
    QPen pen = line->pen();
    pen.setWidth(2);
    line->setPen(pen);
    chart->addSeries(line);
    line->attachAxis(axisX_);
    line->attachAxis(axisY_);
  }
  chartView_ = new QChartView(chart, panel);
  chartView_->setObjectName("Chart1");
  chartView_->setRenderHint(QPainter::Antialiasing);
  // No points have arrived yet, so the axes start at 0..100.
  fitChartAxes();

  paramModel_ = new GridModel(s.StringGrid3, false, false, this);
  paramView_ = makeGridView(panel, paramModel_, "StringGrid3");
  paramView_->horizontalHeader()->hide();
  paramView_->verticalHeader()->hide();
  // Replaces the 22-pixel row height that makeGridView set.
  paramView_->verticalHeader()->setDefaultSectionSize(40);
  paramView_->setColumnWidth(0, 68);
  paramView_->setColumnWidth(1, 160);
  // The two column widths plus both frame edges plus 18, e.g. a frame width of 1 gives 68 + 160 +
  // 2 + 18 = 248.
  paramView_->setFixedWidth(68 + 160 + 2 * paramView_->frameWidth() + 18);

  // The axis boxes: left maximum, increment, minimum; bottom minimum, increment, maximum.
  auto* axes = new QHBoxLayout;
  for (int i = 1; i <= 6; ++i) {
    auto* edit = new QLineEdit(panel);
    edit->setObjectName(QString("Edit%1").arg(i));
    edit->setMaximumWidth(64);
    paintBackground(edit, s.GridBackColor);
    axes->addWidget(edit);
  }
  axes->addStretch(1);

  auto* grid = new QGridLayout(panel);
  grid->addWidget(chartView_, 0, 0);
  // The parameter grid spans both rows of column 1, so it sits beside both the chart and the axis
  // boxes.
  grid->addWidget(paramView_, 0, 1, 2, 1);
  grid->addLayout(axes, 1, 0);
  return panel;
}

QFrame* TSDIAppForm::buildSettingsPanel(QWidget* area) {
  State& s = core_->state;
  QFrame* panel = makePanel(area, "Panel2");
  settingsTabs_ = new QTabWidget(panel);
  settingsTabs_->setObjectName("SettingsTabs");
  settingsTabs_->setDocumentMode(true);
  // Created without a parent; addTab makes the tab widget its parent, as it does for memoryView_
  // below.
  scrollBox_ = new QScrollArea;
  scrollBox_->setObjectName("ScrollBox1");
  scrollBox_->setWidgetResizable(true);
  paintBackground(scrollBox_, s.GridBackColor);
  settingsTabs_->addTab(scrollBox_, QString());
  memoryModel_ = new GridModel(s.StringGrid2, true, true, this);
  memoryView_ = makeGridView(nullptr, memoryModel_, "StringGrid2");
  memoryView_->horizontalHeader()->setDefaultSectionSize(30);
  settingsTabs_->addTab(memoryView_, "Memory");
  (new QVBoxLayout(panel))->addWidget(settingsTabs_);
  return panel;
}

QTableView* TSDIAppForm::makeGridView(QWidget* parent, GridModel* model, const char* name) {
  auto* view = new QTableView(parent);
  view->setObjectName(name);
  view->setModel(model);
  view->setWordWrap(false);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  // The user cannot edit the grids; they change only through their models.
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Fixed row heights: the view never measures rows, so long tables stay cheap.
  view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->verticalHeader()->setDefaultSectionSize(kLiveRowHeight);
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  paintBackground(view, core_->state.GridBackColor);
  return view;
}

// ---- layout ----

void TSDIAppForm::resizeEvent(QResizeEvent* event) {
  // The base handler runs first so that the new size is in place before the panels are placed
  // again.
  QMainWindow::resizeEvent(event);
  layoutPanels();
}

void TSDIAppForm::panelsChanged() {
  // The four toggle actions take their checked state from the model before the relayout.
  for (int i = 0; i < 4; ++i) action(kToggles[i])->setChecked(core_->state.panelVisible[i]);
  layoutPanels();
}

void TSDIAppForm::layoutPanels() {
  const State& s = core_->state;
  ribbon_->setGeometry(0, 0, centralWidget()->width(), kRibbonHeight);
  // The placement counts from the window's outer size, as the panels' positions always have.
  const QSize outer = frameGeometry().size();
  // Example: with the chart and the table visible, the mask is 1 + 4 = 5.
  const auto rects = panelPlacement(panelMask(s.panelVisible), outer.width(), outer.height());
  for (int i = 0; i < 4; ++i) {
    const PanelRect& r = rects[i];
    // The placement formulas give negative sizes in very small windows, so they are clamped to 0.
    panels_[i]->setGeometry(r.left, r.top, std::max(0, r.width), std::max(0, r.height));
    // Hidden panels still receive a rectangle (the full area), but they are not shown.
    panels_[i]->setVisible(s.panelVisible[i]);
  }
  // The panels have just been moved, so the banner is brought back above them.
  if (banner_->isVisible()) banner_->raise();
}

// ---- grids ----

void TSDIAppForm::liveTableReset() {
  liveModel_->reset();
  // The marked model column is one past XAxisColumn, e.g. XAxisColumn 2 marks column 3; column 0
  // is the hidden one.
  liveModel_->setMarkedColumn(core_->state.XAxisColumn + 1);
  liveView_->setColumnHidden(0, true);
}

void TSDIAppForm::liveTableRowAppended() { liveModel_->syncRows(); }
void TSDIAppForm::liveTableCellChanged(int col, int row) { liveModel_->cellChanged(col, row); }
void TSDIAppForm::liveTableScrollToLast() { liveView_->scrollToBottom(); }
void TSDIAppForm::memoryGridChanged() { memoryModel_->reset(); }
void TSDIAppForm::parameterListChanged() { paramModel_->reset(); }

// ---- chart ----

void TSDIAppForm::chartPointAdded(int series) {
  // Out-of-range series numbers are ignored.
  if (series < 0 || series >= 10) return;
  const auto& points = core_->state.ChartSeries[series];
  QLineSeries* line = series_[series];
  // If the drawn series holds more points than the state, for example after the state was cleared,
  // it is emptied and redrawn from point 0.
  if (static_cast<size_t>(line->count()) > points.size()) line->clear();
  // Only the points beyond those already drawn are appended, e.g. 3 drawn and 5 held adds points 3
  // and 4.
  for (size_t k = line->count(); k < points.size(); ++k) {
    const ChartPoint& p = points[k];
    line->append(p.x, p.y);
    // The first point seeds all four bounds, so the range starts from real data rather than from
    // zero.
    if (range_.empty) range_ = {false, p.x, p.x, p.y, p.y};
    range_.minX = std::min(range_.minX, p.x);
    range_.maxX = std::max(range_.maxX, p.x);
    range_.minY = std::min(range_.minY, p.y);
    range_.maxY = std::max(range_.maxY, p.y);
  }
  fitChartAxes();
}

void TSDIAppForm::chartCleared() {
  for (QLineSeries* line : series_) line->clear();
  range_ = {};
  fitChartAxes();
}

void TSDIAppForm::fitChartAxes() {
  // Until the axis boxes take over, the axes follow the points drawn so far.
  if (range_.empty) {
    axisX_->setRange(0, 100);
    axisY_->setRange(0, 100);
    return;
  }
  // The padding is 5% of the span, or 1 when the span is zero: Y from 10 to 30 gives an axis of
  // 9..31, and a single value 5 gives 4..6.
  const auto pad = [](double lo, double hi) { return hi > lo ? (hi - lo) * 0.05 : 1.0; };
  // X gets no padding; when every X is equal, the maximum is widened by 1, e.g. 3..3 becomes 3..4.
  axisX_->setRange(range_.minX, range_.maxX + (range_.maxX > range_.minX ? 0 : 1));
  axisY_->setRange(range_.minY - pad(range_.minY, range_.maxY), range_.maxY + pad(range_.minY, range_.maxY));
}

}  // namespace varmex
