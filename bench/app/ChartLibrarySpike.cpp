// Which chart library keeps a day of data smooth: Qt Charts fed a decimated view (at most four points per pixel
// column, from charts/Decimation) against QCustomPlot fed every point and sampling adaptively by itself, and
// QCustomPlot fed the same decimated view. All keep every point in the program's own model as well, as the
// program does, and draw ten antialiased lines two pixels wide. Run offscreen, Release:
//   build/bin/bench_chart_spike --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <qcustomplot.h>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "charts/Decimation.h"
#include "control/ChartCommands.h"
#include "control/Program.h"
#include "core/FakePort.h"
#include "core/VirtualEventLoop.h"

using namespace varmex;

namespace {

constexpr int kLines = 10;
constexpr QSize kPlotSize(1000, 600);

// A sensor over a long session: a few slow swings and a little noise.
double valueAt(int line, double x) {
  return 50 + 30 * std::sin(x / 20000 + line) + 0.05 * (static_cast<int>(x) * 7 % 13 - 6);
}

// Heap in use, large blocks the allocator maps on their own included.
size_t heapInUse() {
#if defined(__GLIBC__)
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
#else
  return 0;  // the heap is measured with glibc only
#endif
}

// The program's model: every point of every line.
struct Model {
  std::array<std::vector<ChartPoint>, kLines> lines;
};

// One chart library behind the same four calls.
class Plot {
 public:
  virtual ~Plot() = default;
  virtual void setRange(double xMax) = 0;
  virtual void rebuild(const Model& model, int line) = 0;  // after a replot or a new range
  virtual void pointAdded(const Model& model, int line) = 0;
  virtual void repaint() = 0;
};

class QtChartsPlot : public Plot {
 public:
  QtChartsPlot() {
    auto* chart = new QChart;
    chart->legend()->hide();
    x_ = new QValueAxis(chart);
    y_ = new QValueAxis(chart);
    chart->addAxis(x_, Qt::AlignBottom);
    chart->addAxis(y_, Qt::AlignLeft);
    y_->setRange(0, 100);
    for (auto*& s : series_) {
      s = new QLineSeries(chart);
      chart->addSeries(s);
      s->attachAxis(x_);
      s->attachAxis(y_);
      QPen pen = s->pen();
      pen.setWidth(2);
      s->setPen(pen);
    }
    view_ = std::make_unique<QChartView>(chart);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->resize(kPlotSize);
    view_->show();
    QCoreApplication::processEvents();
  }
  void setRange(double xMax) override {
    x_->setRange(0, xMax);
    QCoreApplication::processEvents();
    const int columns = static_cast<int>(view_->chart()->plotArea().width());
    for (auto& d : lines_) d.setWindow(0, xMax, columns);
  }
  void rebuild(const Model& model, int line) override {
    lines_[line].rebuild(model.lines[line]);
    dirty_[line] = true;
  }
  void pointAdded(const Model& model, int line) override {
    lines_[line].append(model.lines[line].back());
    dirty_[line] = true;
  }
  // The lines that changed take their decimated points; the scene's queued update paints the view once.
  void repaint() override {
    for (int line = 0; line < kLines; ++line)
      if (dirty_[line]) show(line);
    dirty_.fill(false);
    QCoreApplication::processEvents();
  }

 private:
  void show(int line) {
    const auto& points = lines_[line].points();
    QList<QPointF> list;
    list.reserve(static_cast<qsizetype>(points.size()));
    for (const ChartPoint& p : points) list.append(QPointF(p.x, p.y));
    series_[line]->replace(list);
  }

  std::unique_ptr<QChartView> view_;
  QValueAxis* x_;
  QValueAxis* y_;
  std::array<QLineSeries*, kLines> series_{};
  std::array<DecimatedLine, kLines> lines_;
  std::array<bool, kLines> dirty_{};
};

// QCustomPlot with every point, or with the decimated view.
template <bool Decimated>
class QCustomPlotPlot : public Plot {
 public:
  QCustomPlotPlot() {
    plot_ = std::make_unique<QCustomPlot>();
    plot_->setAntialiasedElements(QCP::aePlottables);
    plot_->setPlottingHint(QCP::phFastPolylines, true);  // its own fast path for pens wider than one pixel
    plot_->yAxis->setRange(0, 100);
    for (auto*& g : graphs_) {
      g = plot_->addGraph();
      g->setAdaptiveSampling(true);
      g->setPen(QPen(Qt::blue, 2));
    }
    plot_->resize(kPlotSize);
    plot_->show();
    QCoreApplication::processEvents();
  }
  void setRange(double xMax) override {
    plot_->xAxis->setRange(0, xMax);
    plot_->replot();
    const int columns = plot_->axisRect()->width();
    for (auto& d : lines_) d.setWindow(0, xMax, columns);
  }
  void rebuild(const Model& model, int line) override {
    if constexpr (Decimated) {
      lines_[line].rebuild(model.lines[line]);
      show(line, 0);
    } else {
      QVector<QCPGraphData> data;
      data.reserve(static_cast<qsizetype>(model.lines[line].size()));
      for (const ChartPoint& p : model.lines[line]) data.append(QCPGraphData(p.x, p.y));
      graphs_[line]->data()->set(data, true);
    }
  }
  void pointAdded(const Model& model, int line) override {
    const ChartPoint& p = model.lines[line].back();
    if constexpr (Decimated)
      show(line, lines_[line].append(p));
    else
      graphs_[line]->addData(p.x, p.y);
  }
  void repaint() override { plot_->replot(QCustomPlot::rpImmediateRefresh); }

 private:
  // The decimated points from `from` on replace the graph's tail.
  void show(int line, size_t from) {
    const auto& points = lines_[line].points();
    auto data = graphs_[line]->data();
    while (static_cast<size_t>(data->size()) > from) data->remove((data->constEnd() - 1)->key);
    QVector<QCPGraphData> tail;
    for (size_t i = from; i < points.size(); ++i) tail.append(QCPGraphData(points[i].x, points[i].y));
    data->add(tail, true);
  }

  std::unique_ptr<QCustomPlot> plot_;
  std::array<QCPGraph*, kLines> graphs_{};
  std::array<DecimatedLine, kLines> lines_;
};
using QCustomPlotAll = QCustomPlotPlot<false>;
using QCustomPlotDecimated = QCustomPlotPlot<true>;

template <typename P>
void fill(Model& model, P& plot, int points) {
  for (int line = 0; line < kLines; ++line) {
    auto& m = model.lines[line];
    for (int i = 0; i < points; ++i) m.push_back({static_cast<double>(i), valueAt(line, i)});
    plot.rebuild(model, line);
  }
}

// One status frame: a point on each of the ten lines, then the picture on screen.
template <typename P>
void BM_AddPointAndRepaint(benchmark::State& state) {
  const int points = static_cast<int>(state.range(0));
  Model model;
  P plot;
  plot.setRange(points * 1.02 + 2000);  // the whole session in view, room for the points added
  fill(model, plot, points);
  plot.repaint();
  double x = points;
  for (auto _ : state) {
    for (int line = 0; line < kLines; ++line) {
      model.lines[line].push_back({x, valueAt(line, x)});
      plot.pointAdded(model, line);
    }
    plot.repaint();
    x += 1;
  }
}

// Memory the program holds per stored point, model and plot together, for a day of ten lines.
template <typename P>
void BM_MemoryPerPoint(benchmark::State& state) {
  const int points = static_cast<int>(state.range(0));
  double bytes = 0;
  for (auto _ : state) {
    Model model;
    P plot;
    plot.setRange(points);
    const size_t before = heapInUse();
    // Points arrive one by one, as in a session: the model's vectors and the plot's storage grow as they do.
    for (int i = 0; i < points; ++i)
      for (int line = 0; line < kLines; ++line) {
        model.lines[line].push_back({static_cast<double>(i), valueAt(line, i)});
        plot.pointAdded(model, line);
      }
    plot.repaint();
    bytes = static_cast<double>(heapInUse() - before) / (static_cast<double>(points) * kLines);
  }
  state.counters["bytes_per_point"] = bytes;
}

// A double-click on a column of a 100,000-row table: the line is read again from the table's cells and shown.
template <typename P>
void BM_ReplotColumn(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  FakePort port;
  VirtualEventLoop loop;
  View view;
  Program program(port, loop, view, "/nonexistent");
  State& s = program.core.state;
  s.profile.columns = {{0, "Time", "", "a1"}, {0, "Flame", "", "a2"}, {0, "Voltage", "", "a3"}};
  s.profile.XAxisColumn = 0;
  TextGrid& table = s.grids.StringGrid1;
  table.resize(rows + 1, 4);
  for (int r = 1; r <= rows; ++r) {
    table.setCell(1, r, std::to_string(r));
    table.setCell(2, r, std::to_string(100 + r % 250) + ".5");
    table.setCell(3, r, "12." + std::to_string(r % 100));
  }
  Model model;
  P plot;
  plot.setRange(rows);
  plot.repaint();
  for (auto _ : state) {
    toggleColumnChartLine(program.core, 2);  // on: replotted from the table
    model.lines[0].assign(s.chart.ChartSeries[0].begin(), s.chart.ChartSeries[0].end());
    plot.rebuild(model, 0);
    plot.repaint();
    state.PauseTiming();
    toggleColumnChartLine(program.core, 2);  // off again for the next round
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK_TEMPLATE(BM_AddPointAndRepaint, QtChartsPlot)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ReplotColumn, QtChartsPlot)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_MemoryPerPoint, QtChartsPlot)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_AddPointAndRepaint, QCustomPlotAll)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ReplotColumn, QCustomPlotAll)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_MemoryPerPoint, QCustomPlotAll)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_AddPointAndRepaint, QCustomPlotDecimated)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ReplotColumn, QCustomPlotDecimated)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_MemoryPerPoint, QCustomPlotDecimated)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
