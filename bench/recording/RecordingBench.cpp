// A long session: save and load 100,000 rows of 20 columns and a day of 86,400 rows of 30 columns, the recovery
// write's share of the window's thread at 100,000 rows, and what the live table holds per numeric cell.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "control/Program.h"
#include "control/Recordings.h"
#include "control/Recovery.h"
#include "core/AtomicFile.h"
#include "core/FakePort.h"
#include "core/VirtualEventLoop.h"
#include "interp/ValueText.h"
#include "recording/RecordingReader.h"

using namespace varmex;

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 20;
constexpr int kDayRows = 86400;  // a day at one frame a second
constexpr int kDayColumns = 30;

// A value as a column shows it: hundredths as text, from -40 to a few thousand, varied like a running unit.
std::string value(int row, int column) {
  const int64_t hundredths = (static_cast<int64_t>(row) * 37 + column * 1013) % 400000 - 4000;
  return hundredthsText(column % 4 == 0 ? hundredths / 100 * 100 : hundredths, '.');
}

// The live table as the interpreter fills it: the names, the empty first row, then a row per status frame.
void appendRow(TextGrid& table, int r) {
  table.appendRow();
  for (int c = 1; c < table.colCount(); ++c) table.setCell(c, table.rowCount() - 1, value(r, c));
}

void fillLiveTable(TextGrid& table, int rows, int columns = kColumns) {
  table = TextGrid(2, columns + 1);
  for (int c = 1; c <= columns; ++c) table.setCell(c, 0, "Column " + std::to_string(c));
  for (int r = 0; r < rows; ++r) appendRow(table, r);
}

// Resident memory in bytes, after handing freed memory back, so what the table holds is what grows.
long residentBytes() {
  malloc_trim(0);
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * 4096;
}

struct Session {
  FakePort port;
  VirtualEventLoop loop;
  View view;
  Program program{port, loop, view, ""};
  Core& core = program.core;
  std::string file = (std::filesystem::temp_directory_path() / "varmex-bench-session.data").string();

  explicit Session(int rows = kRows, int columns = kColumns) {
    core.state.selection.ProfileName = "Ventra-2";
    core.state.device.DeviceVersion = {2, 1, 20, 3};
    fillLiveTable(core.state.grids.StringGrid1, rows, columns);
  }
  ~Session() { std::filesystem::remove(file); }
};

// Memory first, before other benchmarks leave freed memory behind.
void BM_LiveTableBytesPerNumericCell(benchmark::State& state) {
  double perCell = 0;
  for (auto _ : state) {
    TextGrid table;
    const long before = residentBytes();
    fillLiveTable(table, kRows);
    const long after = residentBytes();
    benchmark::DoNotOptimize(table);
    perCell = static_cast<double>(after - before) / (static_cast<double>(kRows) * kColumns);
  }
  state.counters["bytes_per_cell"] = perCell;
}
BENCHMARK(BM_LiveTableBytesPerNumericCell)->Unit(benchmark::kMillisecond)->Iterations(3);

// Save: the text of the table, then the file written beside its name, flushed to the disk and renamed. Rows by
// columns: 100,000 x 20, and a day at one frame a second, 86,400 x 30.
void BM_Save(benchmark::State& state) {
  Session session(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = recordingOfLiveTable(session.core);
    std::string error;
    if (!writeFileAtomically(session.file, text, error)) state.SkipWithError(error.c_str());
    bytes = text.size();
  }
  state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_Save)->Args({kRows, kColumns})->Args({kDayRows, kDayColumns})->Unit(benchmark::kMillisecond);

// Only the text, without the disk.
void BM_Format100kRows20Columns(benchmark::State& state) {
  Session session;
  for (auto _ : state) benchmark::DoNotOptimize(recordingOfLiveTable(session.core));
}
BENCHMARK(BM_Format100kRows20Columns)->Unit(benchmark::kMillisecond);

// Load: the file read and parsed whole, then put in place of the live table.
void BM_Load(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  Session session(rows, static_cast<int>(state.range(1)));
  std::string error;
  if (!writeFileAtomically(session.file, recordingOfLiveTable(session.core), error)) state.SkipWithError(error.c_str());
  for (auto _ : state) {
    Recording recording;
    std::string reason;
    if (readRecordingFile(session.file, recording, reason) != RecordingProblem::None) state.SkipWithError("unread");
    loadRecording(session.core, std::move(recording), session.file);
    session.core.state.shell.Memo2.clear();
  }
  if (session.core.state.grids.StringGrid1.rowCount() != rows + 2) state.SkipWithError("wrong row count");
}
BENCHMARK(BM_Load)->Args({kRows, kColumns})->Args({kDayRows, kDayColumns})->Unit(benchmark::kMillisecond);

// The recovery write every 30 s at 100,000 rows, as the window's thread pays for it: the 30 rows of a frame a
// second since the last tick formatted and handed over. The disk work runs on the writer's thread and is
// waited for outside the measurement.
void BM_RecoveryTickWindowThread(benchmark::State& state) {
  Session session(kRows, kColumns);
  State& s = session.core.state;
  s.profile.handlers.emplace_back();  // rows arrive through a profile's handlers
  SessionKeeper& keeper = session.program.sessions;
  keeper.keepSessionsIn(std::filesystem::temp_directory_path().string(), "bench");
  keeper.TimerRecoveryTimer();  // the session as kept so far
  keeper.waitForWrites();
  int next = kRows;
  for (auto _ : state) {
    state.PauseTiming();
    keeper.waitForWrites();
    for (int i = 0; i < 30; ++i) appendRow(s.grids.StringGrid1, next++);
    state.ResumeTiming();
    keeper.TimerRecoveryTimer();
  }
  keeper.waitForWrites();
  state.counters["rows"] = s.grids.StringGrid1.rowCount();
  if (!s.recording.recoveryError.empty()) state.SkipWithError(s.recording.recoveryError.c_str());
  keeper.endSession(false);
}
BENCHMARK(BM_RecoveryTickWindowThread)->Unit(benchmark::kMillisecond)->Iterations(50);

// The same write as it was before: the whole text made and written on the window's thread.
void BM_RecoveryWholeOnTheWindowThread(benchmark::State& state) {
  Session session(kRows, kColumns);
  for (auto _ : state) {
    std::string error;
    if (!writeFileAtomically(session.file, recordingOfLiveTable(session.core), error))
      state.SkipWithError(error.c_str());
  }
}
BENCHMARK(BM_RecoveryWholeOnTheWindowThread)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
