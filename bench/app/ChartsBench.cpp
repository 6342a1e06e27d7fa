// The charts over a long session, as the program draws them: the points in the chart model, each line's
// decimated view in the plot. Goals: a status frame (a point on each of the ten lines, then the picture) within
// 16 ms and as fast at 100,000 points a line as at 1,000; a column replotted from a 100,000-row table within
// 100 ms; at most 32 bytes per stored point. Offscreen, Release:
//   build/bin/bench_charts --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <qcustomplot.h>

#include <QApplication>
#include <cmath>
#include <string>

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

// The program's chart model with one plot presenting it, as the chart panel does.
struct Chart : View {
  FakePort port;
  VirtualEventLoop loop;
  Program program{port, loop, *this, "/nonexistent"};
  State& s = program.core.state;
  SeriesPlot plot{[this](int k) { return LineSlice{&s.chart.ChartSeries[k], 0}; }, nullptr};

  explicit Chart(double xMax) {
    for (int k = 0; k < kLines; ++k) s.chart.SeriesColumns[k] = k + 1;
    plot.resize(1000, 600);
    plot.show();
    plot.setAxes({0, 100, 10}, {0, xMax, 0});
    QCoreApplication::processEvents();  // lays the plot out: the lines take its width
  }
  void chartPointAdded(int k) override { plot.pointAdded(k); }
  void chartSeriesReplaced(int k) override { plot.lineReplaced(k); }

  void addFrame(double x) {
    for (int k = 0; k < kLines; ++k) PlotColumnValue(program.core, k + 1, x, valueAt(k, x));
  }
};

void BM_StatusFrame(benchmark::State& state) {
  const int points = static_cast<int>(state.range(0));
  Chart chart(points * 1.02 + 1000);  // the whole session in view, room for the points added
  for (int i = 0; i < points; ++i) chart.addFrame(i);
  chart.plot.replotNow();
  double x = points;
  for (auto _ : state) {
    chart.addFrame(x++);
    chart.plot.replotNow();
  }
  size_t drawn = 0;
  for (int k = 0; k < kLines; ++k) drawn += chart.plot.decimated(k).points().size();
  state.counters["drawn_points"] = static_cast<double>(drawn);
}

// Everything drawn again: after a change of range or size, and once a tail settles into the body (about once
// every 64 frames at one point a pixel column).
void BM_WholeRepaint(benchmark::State& state) {
  const int points = static_cast<int>(state.range(0));
  Chart chart(points);
  for (int i = 0; i < points; ++i) chart.addFrame(i);
  for (auto _ : state) chart.plot.plot()->replot(QCustomPlot::rpImmediateRefresh);
}

void BM_ReplotColumnFromTable(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  Chart chart(rows);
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
    Chart chart(points);
    const size_t before = heapInUse();
    for (int i = 0; i < points; ++i) chart.addFrame(i);
    chart.plot.replotNow();
    bytes = static_cast<double>(heapInUse() - before) / (static_cast<double>(points) * kLines);
  }
  state.counters["bytes_per_point"] = bytes;
}

}  // namespace

BENCHMARK(BM_StatusFrame)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeRepaint)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplotColumnFromTable)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryPerStoredPoint)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
