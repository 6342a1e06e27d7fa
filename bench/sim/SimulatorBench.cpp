#include <benchmark/benchmark.h>

#include "link/FrameCodec.h"
#include "sim/Simulator.h"

using namespace varmex;
using namespace varmex::sim;

// One second of a running heater as the pty server drives it: 50 ticks of 20 ms and one status frame.
static void BM_RunningSecond(benchmark::State& state) {
  Simulator sim(*findPersonality("liquid"));
  sim.feed(buildCommandFrame(kOwnSender, Cmd::Start, {}));
  for (auto _ : state) {
    for (int i = 0; i < 50; ++i) sim.tick(20);
    benchmark::DoNotOptimize(sim.takeOutput());
  }
}
BENCHMARK(BM_RunningSecond);

// A request in, its answer out.
static void BM_Answer(benchmark::State& state) {
  Simulator sim(*findPersonality("vario"));
  const Bytes request = state.range(0) == 0   ? buildCommandFrame(kOwnSender, Cmd::Version, {})
                        : state.range(0) == 1 ? buildCommandFrame(kOwnSender, Cmd::Statistics, {3})
                                              : buildVariableFrame("M", "BBx", 0x30, 9, 0);
  for (auto _ : state) {
    sim.feed(request);
    benchmark::DoNotOptimize(sim.takeOutput());
  }
}
BENCHMARK(BM_Answer)->Arg(0)->Arg(1)->Arg(2);
