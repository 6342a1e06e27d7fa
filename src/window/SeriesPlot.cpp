#include "window/SeriesPlot.h"

#include <qcustomplot.h>

#include <QTimer>
#include <QVBoxLayout>

#include "charts/CellLook.h"

namespace varmex {

namespace {

constexpr int kLineWidth = 2;
// A tail longer than this settles into the body: the bodies are drawn again about once every so many frames
// at one point a pixel column, far less often when points are denser.
constexpr size_t kLongestTail = 64;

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
  if (!(increment > 0)) {
    axis->setTicker(QSharedPointer<QCPAxisTicker>::create());
    return;
  }
  // A fixed step where one is set; its multiples when the labels would crowd.
  auto ticker = QSharedPointer<QCPAxisTickerFixed>::create();
  ticker->setTickStep(increment);
  ticker->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
  axis->setTicker(ticker);
}

// The curve's points: its parameter is the point's place, so it keeps their order.
void fill(QCPCurve* curve, const std::vector<ChartPoint>& points, size_t from, size_t to) {
  QVector<QCPCurveData> data;
  data.reserve(static_cast<qsizetype>(to - from));
  for (size_t i = from; i < to; ++i) data.append(QCPCurveData(static_cast<double>(i), points[i].x, points[i].y));
  curve->data()->set(data, true);
}

}  // namespace

SeriesPlot::SeriesPlot(PointsOf points, QWidget* parent) : QWidget(parent), points_(std::move(points)) {
  plot_ = new QCustomPlot(this);
  plot_->setObjectName("Chart1");
  plot_->setAntialiasedElements(QCP::aePlottables);
  plot_->setPlottingHint(QCP::phFastPolylines, true);  // wide lines segment by segment: far faster
  plot_->setNoAntialiasingOnDrag(true);
  plot_->addLayer("tails", plot_->layer("main"), QCustomPlot::limAbove);
  tails_ = plot_->layer("tails");
  tails_->setMode(QCPLayer::lmBuffered);
  for (Line& line : parts_) {
    line.body = new QCPCurve(plot_->xAxis, plot_->yAxis);
    line.tail = new QCPCurve(plot_->xAxis, plot_->yAxis);
    line.tail->setLayer(tails_);
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(plot_);
  // A drag moves the range continuously; the lines follow it, and its end is reported once.
  connect(plot_->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, [this] {
    if (!dragging_) return;
    setWindowFromAxis();
    rebuildAll();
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
      rebuildAll();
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
    rebuildAll();
  }
  scheduleReplot(true);
}

void SeriesPlot::setLineLook(int line, SeriesColor color, bool shown) {
  const Rgb c = rgbOf(color);
  colors_[static_cast<size_t>(line)] = color;
  for (QCPCurve* curve : {parts_[static_cast<size_t>(line)].body, parts_[static_cast<size_t>(line)].tail}) {
    curve->setPen(QPen(QColor(c.r, c.g, c.b, faded_ ? 70 : 255), kLineWidth));
    curve->setVisible(shown);
  }
  scheduleReplot(true);
}

void SeriesPlot::setFaded(bool faded) {
  if (faded == faded_) return;
  faded_ = faded;
  for (int k = 0; k < static_cast<int>(parts_.size()); ++k)
    setLineLook(k, colors_[static_cast<size_t>(k)], parts_[static_cast<size_t>(k)].body->visible());
}

void SeriesPlot::setWindowFromAxis() {
  const QCPRange x = plot_->xAxis->range();
  const int columns = std::max(1, plot_->axisRect()->width());
  for (DecimatedLine& d : lines_) d.setWindow(x.lower, x.upper, columns);
}

void SeriesPlot::setBody(int line) {
  Line& l = parts_[static_cast<size_t>(line)];
  const auto& points = lines_[static_cast<size_t>(line)].points();
  fill(l.body, points, 0, std::min(l.split + 1, points.size()));  // it ends where the tail begins
}

void SeriesPlot::setTail(int line) {
  Line& l = parts_[static_cast<size_t>(line)];
  const auto& points = lines_[static_cast<size_t>(line)].points();
  fill(l.tail, points, std::min(l.split, points.size()), points.size());
}

void SeriesPlot::pointsChanged(int line, size_t from) {
  Line& l = parts_[static_cast<size_t>(line)];
  const size_t count = lines_[static_cast<size_t>(line)].points().size();
  // The points before `from` are settled: an append never changes them again. A long tail settles there.
  if (from < l.split || count - l.split > kLongestTail) {
    l.split = std::min(from, count);
    setBody(line);
    setTail(line);
    scheduleReplot(true);
    return;
  }
  setTail(line);
  scheduleReplot(false);
}

void SeriesPlot::rebuild(int line) {
  DecimatedLine& d = lines_[static_cast<size_t>(line)];
  d.rebuild(points_(line));
  parts_[static_cast<size_t>(line)].split = d.points().size();
  setBody(line);
  setTail(line);
}

void SeriesPlot::rebuildAll() {
  for (int k = 0; k < 10; ++k) rebuild(k);
  scheduleReplot(true);
}

void SeriesPlot::pointAdded(int line) {
  if (!isVisible()) {
    stale_ = true;
    return;
  }
  DecimatedLine& d = lines_[static_cast<size_t>(line)];
  const auto points = points_(line);
  if (d.sourceCount() + 1 == points.size()) {
    pointsChanged(line, d.append(points.back()));
  } else {
    rebuild(line);  // it missed points (or lost some): take them all again
    scheduleReplot(true);
  }
}

void SeriesPlot::lineReplaced(int line) {
  if (!isVisible()) {
    stale_ = true;
    return;
  }
  rebuild(line);
  scheduleReplot(true);
}

void SeriesPlot::allReplaced() {
  for (int k = 0; k < 10; ++k) lineReplaced(k);
}

void SeriesPlot::scheduleReplot(bool whole) {
  (whole ? wholeDue_ : tailsDue_) = true;
  if (replotQueued_) return;
  replotQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    if (replotQueued_) replotNow();
  });
}

void SeriesPlot::replotNow() {
  replotQueued_ = false;
  if (wholeDue_) {
    plot_->replot(QCustomPlot::rpImmediateRefresh);
  } else if (tailsDue_) {
    // Only the tails' layer is drawn again; the kept picture of the rest is laid under it.
    tails_->replot();
    plot_->repaint();
  }
  wholeDue_ = tailsDue_ = false;
}

void SeriesPlot::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The axis rect takes its new width at the next layout of the plot; the lines follow it then.
  QTimer::singleShot(0, this, [this] {
    plot_->replot(QCustomPlot::rpImmediateRefresh);
    setWindowFromAxis();
    rebuildAll();
  });
}

void SeriesPlot::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!stale_) return;
  stale_ = false;
  setWindowFromAxis();
  rebuildAll();
}

}  // namespace varmex
