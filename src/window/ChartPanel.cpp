#include "window/ChartPanel.h"

#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QLineSeries>
#include <QTableView>
#include <QValueAxis>

#include "models/GridModel.h"
#include "window/WidgetHelpers.h"

namespace varmex {

ChartPanel::ChartPanel(Core& core, QWidget* parent) : QFrame(parent), core_(core) {
  setObjectName("Panel1");
  setFrameShape(QFrame::StyledPanel);
  const State& s = core.state;
  auto* chart = new QChart;
  chart->legend()->hide();
  chart->setMargins(QMargins(4, 4, 4, 4));
  axisX_ = new QValueAxis(chart);
  axisY_ = new QValueAxis(chart);
  chart->addAxis(axisX_, Qt::AlignBottom);
  chart->addAxis(axisY_, Qt::AlignLeft);
  for (auto*& line : series_) {
    line = new QLineSeries(chart);
    QPen pen = line->pen();
    pen.setWidth(2);
    line->setPen(pen);
    chart->addSeries(line);
    line->attachAxis(axisX_);
    line->attachAxis(axisY_);
  }
  chartView_ = new QChartView(chart, this);
  chartView_->setObjectName("Chart1");
  chartView_->setRenderHint(QPainter::Antialiasing);
  fitAxes();

  paramModel_ = new GridModel(s.chart.StringGrid3, false, false, this);
  paramView_ = makeGridView(this, paramModel_, "StringGrid3", s.shell.GridBackColor);
  paramView_->horizontalHeader()->hide();
  paramView_->verticalHeader()->hide();
  paramView_->verticalHeader()->setDefaultSectionSize(40);
  paramView_->setColumnWidth(0, 68);
  paramView_->setColumnWidth(1, 160);
  paramView_->setFixedWidth(68 + 160 + 2 * paramView_->frameWidth() + 18);

  // The axis boxes: left maximum, increment, minimum; bottom minimum, increment, maximum.
  auto* axes = new QHBoxLayout;
  for (int i = 1; i <= 6; ++i) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString("Edit%1").arg(i));
    edit->setMaximumWidth(64);
    paintBackground(edit, s.shell.GridBackColor);
    axes->addWidget(edit);
  }
  axes->addStretch(1);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(2, 2, 2, 2);
  grid->addWidget(chartView_, 0, 0);
  grid->addWidget(paramView_, 0, 1, 2, 1);
  grid->addLayout(axes, 1, 0);
}

void ChartPanel::chartPointAdded(int series) {
  if (series < 0 || series >= static_cast<int>(series_.size())) return;
  const auto& points = core_.state.chart.ChartSeries[series];
  QLineSeries* line = series_[series];
  if (static_cast<size_t>(line->count()) > points.size()) line->clear();
  for (size_t k = line->count(); k < points.size(); ++k) {
    line->append(points[k].x, points[k].y);
    range_.include(points[k]);
  }
  fitAxes();
}

void ChartPanel::chartCleared() {
  for (QLineSeries* line : series_) line->clear();
  range_.clear();
  fitAxes();
}

void ChartPanel::parameterListChanged() { paramModel_->reset(); }

void ChartPanel::fitAxes() {
  const AxisLimits x = range_.bottom(), y = range_.left();
  axisX_->setRange(x.min, x.max);
  axisY_->setRange(y.min, y.max);
}

}  // namespace varmex
