// How fast received bytes become checked frames, against the fastest line the program drives:
// 256000 baud 8N1 carries 25,600 bytes per second. The "x_line" counter is that ratio (Google Benchmark shows
// it with a "/s" suffix, being a rate counter).
#include <benchmark/benchmark.h>

#include "control/Program.h"
#include "core/FakePort.h"
#include "core/VirtualEventLoop.h"
#include "link/FrameAssembler.h"
#include "link/FrameCodec.h"
#include "link/LinkControl.h"

using namespace varmex;

namespace {

constexpr double kFastestLineBytesPerSecond = 25600;

// What a running heater sends: mostly status frames of a few dozen bytes, a version answer, our own frames
// echoed back, a variable answer, and a little line noise.
Bytes trafficMix() {
  Bytes stream;
  auto add = [&stream](const Bytes& b) { stream.insert(stream.end(), b.begin(), b.end()); };
  for (int i = 0; i < 64; ++i) {
    Bytes status(24 + i % 16);
    for (size_t k = 0; k < status.size(); ++k) status[k] = static_cast<uint8_t>(i * 7 + k * 13);
    add(buildCommandFrame(0x04, 3, status));
    if (i % 8 == 0) add(buildCommandFrame(0x04, 6, {6, 0, 12, 3}));
    if (i % 4 == 0) add(buildCommandFrame(kOwnSender, 3, {}));
    if (i % 16 == 0) add(buildVariableFrame("P", "UBR", 0x13, 0, 0));
    if (i % 10 == 0) add({0x00, 0xFF});
  }
  return stream;
}

void setCounters(benchmark::State& state, size_t bytesPerIteration) {
  const double bytes = static_cast<double>(bytesPerIteration) * static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
  state.counters["x_line"] = benchmark::Counter(bytes / kFastestLineBytesPerSecond, benchmark::Counter::kIsRate);
}

struct CountingSink : FrameSink {
  size_t good = 0;
  void frameCompleted(const AssembledFrame& f) override { good += f.crcGood; }
};

// The assembler and the CRC alone, fed in chunks of the size a receive event typically brings.
void AssemblerAndCrc(benchmark::State& state) {
  const Bytes stream = trafficMix();
  const size_t chunk = static_cast<size_t>(state.range(0));
  FrameAssembler assembler;
  CountingSink sink;
  for (auto _ : state) {
    for (size_t at = 0; at < stream.size(); at += chunk)
      assembler.feed(stream.data() + at, std::min(chunk, stream.size() - at), sink);
    benchmark::DoNotOptimize(sink.good);
  }
  setCounters(state, stream.size());
}
BENCHMARK(AssemblerAndCrc)->Arg(1)->Arg(32)->Arg(4096);

// The whole receive event: read from the port, assemble, queue each frame for the interpreter (whose queue is
// drained, empty-handed, as the event loop would).
void ReceiveEvent(benchmark::State& state) {
  const Bytes stream = trafficMix();
  FakePort port;
  VirtualEventLoop loop;
  View view;
  Program program(port, loop, view, "/nonexistent");
  port.Open();
  const size_t chunk = 32;
  for (auto _ : state) {
    for (size_t at = 0; at < stream.size(); at += chunk)
      port.receive(Bytes(stream.begin() + at, stream.begin() + std::min(stream.size(), at + chunk)));
    loop.processEvents();
  }
  setCounters(state, stream.size());
}
BENCHMARK(ReceiveEvent);

}  // namespace
