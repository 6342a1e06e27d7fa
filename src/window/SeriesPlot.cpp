#include "window/SeriesPlot.h"

#include <qcustomplot.h>

#include <QTimer>
#include <QVBoxLayout>

#include "charts/CellLook.h"

namespace varmex {

namespace {

constexpr int kLineWidth = 2;

// The axis shows [min, max]; a range of no width still shows its value.
QCPRange rangeOf(const AxisScale& a) {
  double lo = std::min(a.min, a.max), hi = std::max(a.min, a.max);
  if (!(hi - lo > 1e-9)) {
    lo -= 0.5;
    hi += 0.5;
  }
  return QCPRange(lo, hi);
}

void setTicks(QCPAxis* axis, double increment) {
  auto ticker = QSharedPointer<QCPAxisTickerFixed>::create();
  // A fixed step where one is set; its multiples when the labels would crowd.
  ticker->setTickStep(increment > 0 ? increment : 1);
  ticker->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
  if (increment > 0)
    axis->setTicker(ticker);
  else
    axis->setTicker(QSharedPointer<QCPAxisTicker>::create());
}

}  // namespace

SeriesPlot::SeriesPlot(PointsOf points, QWidget* parent) : QWidget(parent), points_(std::move(points)) {
  plot_ = new QCustomPlot(this);
  plot_->setObjectName("Chart1");
  plot_->setAntialiasedElements(QCP::aePlottables);
  plot_->setPlottingHint(QCP::phFastPolylines, true);  // wide lines segment by segment: far faster
  plot_->setNoAntialiasingOnDrag(true);
  plot_->axisRect()->setAutoMargins(QCP::msAll);
  for (size_t k = 0; k < curves_.size(); ++k) {
    curves_[k] = new QCPCurve(plot_->xAxis, plot_->yAxis);
    curves_[k]->setPen(QPen(Qt::black, kLineWidth));
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(plot_);
  // A drag moves the range continuously; the lines follow it, and its end is reported once.
  connect(plot_->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, [this] {
    if (!dragging_) return;
    setWindowFromAxis();
    for (int k = 0; k < 10; ++k) rebuild(k);
  });
  connect(plot_, &QCustomPlot::mousePress, this, [this] {
    dragging_ = plot_->interactions().testFlag(QCP::iRangeDrag);
    pressRanges_ = {plot_->xAxis->range().lower, plot_->xAxis->range().upper, plot_->yAxis->range().lower,
                    plot_->yAxis->range().upper};
  });
  connect(plot_, &QCustomPlot::mouseRelease, this, [this] {
    if (!dragging_) return;
    dragging_ = false;
    const std::array<double, 4> now{plot_->xAxis->range().lower, plot_->xAxis->range().upper,
                                    plot_->yAxis->range().lower, plot_->yAxis->range().upper};
    if (now != pressRanges_) reportDrag();  // a click that moved nothing snaps nothing
  });
  connect(plot_, &QCustomPlot::mouseWheel, this, [this] {
    // The plot zooms after this signal: report once it has.
    QTimer::singleShot(0, this, [this] {
      setWindowFromAxis();
      for (int k = 0; k < 10; ++k) rebuild(k);
      reportDrag();
    });
  });
}

void SeriesPlot::setDraggable(bool on) {
  plot_->setInteractions(on ? QCP::iRangeDrag | QCP::iRangeZoom : QCP::Interactions());
  plot_->axisRect()->setRangeDrag(Qt::Horizontal | Qt::Vertical);
  plot_->axisRect()->setRangeZoom(Qt::Horizontal | Qt::Vertical);
}

void SeriesPlot::reportDrag() {
  const QCPRange x = plot_->xAxis->range(), y = plot_->yAxis->range();
  emit axesDragged({y.lower, y.upper, 0}, {x.lower, x.upper, 0});
}

void SeriesPlot::setAxes(const AxisScale& left, const AxisScale& bottom) {
  const QCPRange oldX = plot_->xAxis->range();
  plot_->yAxis->setRange(rangeOf(left));
  plot_->xAxis->setRange(rangeOf(bottom));
  setTicks(plot_->yAxis, left.increment);
  setTicks(plot_->xAxis, bottom.increment);
  if (plot_->xAxis->range() != oldX) {
    setWindowFromAxis();
    for (int k = 0; k < 10; ++k) rebuild(k);
  }
  scheduleReplot();
}

void SeriesPlot::setLineLook(int line, SeriesColor color, bool shown) {
  const Rgb c = rgbOf(color);
  QCPCurve* curve = curves_[static_cast<size_t>(line)];
  curve->setPen(QPen(QColor(c.r, c.g, c.b), kLineWidth));
  curve->setVisible(shown);
  scheduleReplot();
}

void SeriesPlot::setWindowFromAxis() {
  const QCPRange x = plot_->xAxis->range();
  const int columns = std::max(1, plot_->axisRect()->width());
  for (DecimatedLine& d : lines_) d.setWindow(x.lower, x.upper, columns);
}

void SeriesPlot::show(int line, size_t from) {
  const auto& points = lines_[static_cast<size_t>(line)].points();
  auto data = curves_[static_cast<size_t>(line)]->data();
  data->removeAfter(static_cast<double>(from) - 0.5);  // the curve's parameter is the point's place
  QVector<QCPCurveData> tail;
  tail.reserve(static_cast<qsizetype>(points.size() - std::min(from, points.size())));
  for (size_t i = from; i < points.size(); ++i)
    tail.append(QCPCurveData(static_cast<double>(i), points[i].x, points[i].y));
  data->add(tail, true);
}

void SeriesPlot::rebuild(int line) {
  lines_[static_cast<size_t>(line)].rebuild(points_(line));
  curves_[static_cast<size_t>(line)]->data()->clear();
  show(line, 0);
}

void SeriesPlot::pointAdded(int line) {
  if (!isVisible()) {
    stale_ = true;
    return;
  }
  DecimatedLine& d = lines_[static_cast<size_t>(line)];
  const auto points = points_(line);
  if (d.sourceCount() + 1 == points.size()) {
    show(line, d.append(points.back()));
  } else {
    rebuild(line);  // it missed points (or lost some): take them all again
  }
  scheduleReplot();
}

void SeriesPlot::lineReplaced(int line) {
  if (!isVisible()) {
    stale_ = true;
    return;
  }
  rebuild(line);
  scheduleReplot();
}

void SeriesPlot::allReplaced() {
  for (int k = 0; k < 10; ++k) lineReplaced(k);
}

void SeriesPlot::scheduleReplot() { plot_->replot(QCustomPlot::rpQueuedReplot); }

void SeriesPlot::replotNow() { plot_->replot(QCustomPlot::rpImmediateRefresh); }

void SeriesPlot::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The axis rect takes its new width at the next layout of the plot; the lines follow it then.
  QTimer::singleShot(0, this, [this] {
    plot_->replot(QCustomPlot::rpImmediateRefresh);
    setWindowFromAxis();
    for (int k = 0; k < 10; ++k) rebuild(k);
    scheduleReplot();
  });
}

void SeriesPlot::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!stale_) return;
  stale_ = false;
  setWindowFromAxis();
  for (int k = 0; k < 10; ++k) rebuild(k);
  scheduleReplot();
}

}  // namespace varmex
