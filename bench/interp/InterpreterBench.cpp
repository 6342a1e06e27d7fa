// Frames per second through the interpreter, alone and behind the receive path, with a 20-column profile.
#include <benchmark/benchmark.h>

#include "control/Program.h"
#include "core/FakePort.h"
#include "core/VirtualEventLoop.h"
#include "interp/Interpreter.h"
#include "link/FrameCodec.h"

using namespace varmex;

namespace {

constexpr int kColumns = 20;
constexpr uint16_t kStatusCommand = 0x000F;
constexpr int kRowsKept = 1024;  // the table is cut back now and then, as a long session's would be saved

std::string placeholder(int n) { return std::string("a").append(std::to_string(n)); }

struct Bench {
  FakePort port;
  VirtualEventLoop loop;
  View view;
  Program program{port, loop, view, "/nonexistent"};
  Core& core = program.core;
  Bytes frame;

  Bench() {
    State& s = core.state;
    for (int c = 0; c < kColumns; ++c) {
      const std::string a = placeholder(2 * c + 1), b = placeholder(2 * c + 2);
      // Mostly word values scaled to one decimal, some text-row columns, like a real heater's profile.
      std::string formula;
      if (c % 5 == 4)
        formula.append(a).append(",120,121,122");
      else
        formula.append("(").append(a).append("*256+").append(b).append(")/10");
      s.profile.columns.push_back(
          {92, std::string("p").append(std::to_string(c)), c % 4 == 0 ? "31" : "", formula, c < 4});
    }
    for (int k = 0; k < 4; ++k) s.chart.SeriesColumns[k] = k + 1;
    s.grids.StringGrid1.setColCount(kColumns + 1);
    s.profile.handlers.push_back({{kStatusCommand & 0xFF}, 1, "", -1});
    Bytes payload;
    for (int i = 0; i < 2 * kColumns; ++i) payload.push_back(static_cast<uint8_t>(i % 3));
    frame = buildCommandFrame(0x06, kStatusCommand, payload);
    port.Open();
  }
  void trimTable() {
    if (core.state.grids.StringGrid1.rowCount() > kRowsKept) core.state.grids.StringGrid1.setRowCount(2);
  }
};

void BM_ExecuteStatusFrame(benchmark::State& st) {
  Bench b;
  TNewThread thread{b.frame};
  for (auto _ : st) {
    thread.Execute(b.core, b.program.MathParser);
    b.trimTable();
  }
  st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_ExecuteStatusFrame);

// Whole frames given to the port, assembled and interpreted on the loop, as the window would.
void BM_ReceiveAndInterpretStatusFrame(benchmark::State& st) {
  Bench b;
  int64_t frames = 0;
  b.program.commandFrameObserver = [&frames](const Bytes&) { ++frames; };
  for (auto _ : st) {
    b.port.receive(b.frame);
    b.loop.processEvents();
    b.trimTable();
  }
  if (frames != st.iterations()) st.SkipWithError("frames were not interpreted (no receive path)");
  st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_ReceiveAndInterpretStatusFrame);

}  // namespace
