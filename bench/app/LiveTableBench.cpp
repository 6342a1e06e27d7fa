// The live table over a long session: appending one row and showing it must cost the same at 1,000 rows as at
// 100,000.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <string>

#include "control/Program.h"
#include "control/Recordings.h"
#include "core/FakePort.h"
#include "core/TextGrid.h"
#include "core/VirtualEventLoop.h"
#include "models/GridModel.h"
#include "recording/Recording.h"
#include "window/LiveTablePanel.h"

using namespace varmex;

namespace {

constexpr int kColumns = 12;

void fillRow(TextGrid& grid, int row) {
  for (int c = 1; c < kColumns; ++c) grid.setCell(c, row, std::to_string(row * 0.25 + c));
}

// `paint` lets the view lay out and draw between rows, as the running program does between frames.
void appendAndScroll(benchmark::State& state, bool paint) {
  TextGrid grid(1, kColumns);
  for (int c = 1; c < kColumns; ++c) grid.setCell(c, 0, "Column " + std::to_string(c));
  for (int r = 0; r < state.range(0); ++r) {
    grid.appendRow();
    fillRow(grid, grid.rowCount() - 1);
  }
  GridModel model(grid, true, false);
  QTableView view;
  view.setModel(&model);
  view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view.verticalHeader()->setDefaultSectionSize(22);
  view.verticalHeader()->hide();
  view.setColumnHidden(0, true);
  view.resize(900, 400);
  view.show();
  view.scrollToBottom();
  QCoreApplication::processEvents();

  for (auto _ : state) {
    grid.appendRow();
    const int row = grid.rowCount() - 1;
    model.syncRows();
    fillRow(grid, row);
    for (int c = 1; c < kColumns; ++c) model.cellChanged(c, row);
    view.scrollToBottom();
    if (paint) QCoreApplication::processEvents();
  }
  state.counters["rows"] = grid.rowCount() - 1;
}

void BM_AppendAndScroll(benchmark::State& state) { appendAndScroll(state, false); }
void BM_AppendScrollAndPaint(benchmark::State& state) { appendAndScroll(state, true); }

// A recording of one row and N columns loaded into the live table: the columns sized by their names and the
// table shown. The time per column stays the same as N grows (linear); files stop at 1,000 columns, the table
// is measured beyond.
void BM_LoadedColumnsSized(benchmark::State& state) {
  const int columns = static_cast<int>(state.range(0));
  FakePort port;
  VirtualEventLoop loop;
  View view;
  Program program(port, loop, view, "");
  LiveTablePanel panel(program.core, nullptr);
  panel.resize(900, 400);
  panel.show();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    state.PauseTiming();
    Recording recording;
    recording.table = TextGrid(2, columns + 1);
    for (int c = 1; c <= columns; ++c) {
      recording.table.setCell(c, 0, "Column " + std::to_string(c));
      recording.table.setCell(c, 1, std::to_string(c));
    }
    recording.fileRows = 2;
    recording.nameCells = columns;
    state.ResumeTiming();
    loadRecording(program.core, std::move(recording), "wide.data");
    panel.liveTableReset();
    QCoreApplication::processEvents();
  }
  state.counters["per_column"] = benchmark::Counter(
      static_cast<double>(columns), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_LoadedColumnsSized)->RangeMultiplier(4)->Range(250, 16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendAndScroll)->Arg(1000)->Arg(100000)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AppendScrollAndPaint)->Arg(1000)->Arg(100000)->Iterations(2000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
