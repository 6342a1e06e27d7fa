// The charts over a working day, as the program draws them: the points in the chart model, each line's
// decimated view in the plot, Follow on. Goals, at ten lines of 86,400 points (a day at a frame a second): a
// status frame (a point on each line, Follow, then the picture) within 16 ms; the whole picture drawn again
// within 50 ms; at most 24 bytes per stored point; and a column replotted from a 100,000-row table within
// 100 ms. Offscreen, Release:
//   build/bin/bench_charts --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <qcustomplot.h>

#include <QApplication>
#include <cmath>
#include <string>

#include "charts/ChartFollow.h"
#include "charts/ChartLines.h"
#include "control/ChartCommands.h"
#include "control/Program.h"
#include "core/FakePort.h"
#include "core/VirtualEventLoop.h"
#include "window/SeriesPlot.h"

using namespace varmex;

namespace {

constexpr int kLines = 10;

// A sensor over a long session: a few slow swings and a little noise.
double valueAt(int line, double x) {
  return 50 + 30 * std::sin(x / 20000 + line) + 0.05 * (static_cast<int>(x) * 7 % 13 - 6);
}

size_t heapInUse() {
#if defined(__GLIBC__)
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;  // large blocks the allocator maps on their own included
#else
  return 0;  // the heap is measured with glibc only
#endif
}

constexpr int kDay = 86400;

// The program's chart model with one plot presenting it, as the chart panel does.
struct Chart : View {
  FakePort port;
  VirtualEventLoop loop;
  Program program{port, loop, *this, "/nonexistent"};
  State& s = program.core.state;
  SeriesPlot plot{[this](int k) { return LineSlice{&s.chart.ChartSeries[k], 0}; }, nullptr};

  // The bottom axis from 0 to `xMax`; with `follow`, the axes follow the newest point from then on.
  Chart(double xMax, bool follow) {
    for (int k = 0; k < kLines; ++k) s.chart.SeriesColumns[k] = k + 1;
    s.chart.ChartAxesReady = true;
    s.chart.follow = follow;
    s.chart.axes.UpDown = {100, 10, 0, 0, 0, static_cast<int>(xMax)};
    s.chart.axes.left = {0, 100, 10};
    s.chart.axes.bottom = {0, xMax, 0};
    plot.resize(1000, 600);
    plot.show();
    chartAxesChanged();
    QCoreApplication::processEvents();  // lays the plot out: the lines take its width
  }
  void chartPointAdded(int k) override { plot.pointAdded(k); }
  void chartSeriesReplaced(int k) override { plot.lineReplaced(k); }
  void chartAxesChanged() override { plot.setAxes(s.chart.axes.left, s.chart.axes.bottom); }

  // A status frame: a point on each line, then Follow, as the interpreter does.
  void addFrame(double x) {
    for (int k = 0; k < kLines; ++k) PlotColumnValue(program.core, k + 1, x, valueAt(k, x));
    followNewestPoint(program.core);
  }
  size_t drawnPoints() const {
    size_t drawn = 0;
    for (int k = 0; k < kLines; ++k) drawn += plot.decimated(k).points().size();
    return drawn;
  }
};

// A chart following ten lines of `points` points, the bottom axis `width` wide, each frame's X `step` past the
// last: the mean time of a status frame and its picture.
void statusFrames(benchmark::State& state, double step) {
  const int points = static_cast<int>(state.range(0)), width = static_cast<int>(state.range(1));
  Chart chart(width, true);
  for (int i = 0; i < points; ++i) chart.addFrame(i);
  chart.plot.replotNow();
  double x = points;
  for (auto _ : state) {
    chart.addFrame(x += step);
    chart.plot.replotNow();
  }
  state.counters["drawn_points"] = static_cast<double>(chart.drawnPoints());
}

// A frame a second: a day in view (the axis never slides), or ten minutes or eight hours (it slides on every
// tenth of its width, and the mean takes those frames in).
void BM_StatusFrame(benchmark::State& state) { statusFrames(state, 1); }

// The worst frame of a following chart: every frame passes the right edge, so the axis slides and every line
// is reduced again for the new range.
void BM_StatusFrameSliding(benchmark::State& state) { statusFrames(state, static_cast<double>(state.range(1)) / 10 + 1); }

// Everything drawn again (a change of range or size, a tail settling into the body), the whole day in view.
void BM_WholeRepaint(benchmark::State& state) {
  const int points = static_cast<int>(state.range(0));
  Chart chart(points, true);
  for (int i = 0; i < points; ++i) chart.addFrame(i);
  chart.plot.replotNow();
  for (auto _ : state) chart.plot.plot()->replot(QCustomPlot::rpImmediateRefresh);
  state.counters["drawn_points"] = static_cast<double>(chart.drawnPoints());
}

void BM_ReplotColumnFromTable(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  Chart chart(rows, false);
  State& s = chart.s;
  s.chart.SeriesColumns.fill(-1);
  s.profile.columns = {{0, "Time", "", "a1"}, {0, "Flame", "", "a2"}};
  s.profile.XAxisColumn = 0;
  TextGrid& table = s.grids.StringGrid1;
  table.resize(rows + 1, 3);
  for (int r = 1; r <= rows; ++r) {
    table.setCell(1, r, std::to_string(r));
    table.setCell(2, r, std::to_string(static_cast<int>(valueAt(0, r) * 100) / 100.0));
  }
  for (auto _ : state) {
    toggleColumnChartLine(chart.program.core, 2);  // on: read again from the table and drawn
    chart.plot.replotNow();
    state.PauseTiming();
    toggleColumnChartLine(chart.program.core, 2);
    state.ResumeTiming();
  }
}

void BM_MemoryPerStoredPoint(benchmark::State& state) {
  const int points = static_cast<int>(state.range(0));
  double bytes = 0;
  for (auto _ : state) {
    Chart chart(points, true);
    const size_t before = heapInUse();
    for (int i = 0; i < points; ++i) chart.addFrame(i);
    chart.plot.replotNow();
    bytes = static_cast<double>(heapInUse() - before) / (static_cast<double>(points) * kLines);
  }
  state.counters["bytes_per_point"] = bytes;
}

}  // namespace

BENCHMARK(BM_StatusFrame)
    ->Args({1000, kDay})
    ->Args({kDay, kDay})
    ->Args({kDay, 600})
    ->Args({kDay, 8 * 3600})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatusFrameSliding)->Args({kDay, 600})->Args({kDay, 8 * 3600})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeRepaint)->Arg(1000)->Arg(kDay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplotColumnFromTable)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryPerStoredPoint)->Arg(kDay)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
