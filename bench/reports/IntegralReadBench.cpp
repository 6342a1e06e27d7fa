// Reading an integral report from varmex-sim's unit over a pseudo-terminal whose bytes take the time of
// 9600 baud: the real port, the real event loop, the report's own waits. Each read is a 15-byte request and a
// 15-byte answer; the line alone needs 30 x 10 / 9600 s = 31.25 ms for it.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <atomic>
#include <thread>

#include "control/Program.h"
#include "core/QtEventLoop.h"
#include "link/ComPort.h"
#include "reports/CreateReport.h"
#include "sim/PtyServer.h"

using namespace varmex;

namespace {

constexpr int kRate = 9600;
constexpr double kRoundTripMs = 30 * 10 * 1000.0 / kRate;

// The unit on its own thread, serving the pseudo-terminal until stopped.
class UnitThread {
 public:
  UnitThread(size_t faultRecords, bool paced) : sim_(*sim::findPersonality("vario")), server_(sim_) {
    sim_.setFaultHistory(faultRecords);
    server_.setPaced(paced);
    sim_.setFrameLogger([this](bool fromTool, const Bytes& f) {
      if (fromTool && f.size() == 15) ++reads_;
    });
    thread_ = std::thread([this] {
      while (!stop_) server_.step(2);
    });
  }
  ~UnitThread() {
    stop_ = true;
    thread_.join();
  }
  const std::string& device() const { return server_.devicePath(); }
  std::atomic<int> reads_{0};

 private:
  sim::Simulator sim_;
  sim::PtyServer server_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// range(0): fault records (5 give 40 log entries before the end mark); range(1): 1 paced at 9600 baud.
void IntegralReport(benchmark::State& s) {
  UnitThread unit(static_cast<size_t>(s.range(0)), s.range(1) != 0);
  ComPort port;
  QtEventLoop loop;
  View view;
  Program program(port, loop, view, "");
  port.setPortName(unit.device());
  port.setBaudRate(kRate);
  port.Open();
  program.core.timers.Timer8->stop();
  program.core.timers.TimerReport->stop();
  program.state().link.IntegralMode = true;
  int reads = 0;
  for (auto _ : s) {
    const int before = unit.reads_;
    if (!CreateReportIntegral(program.core)) s.SkipWithError("no report");
    reads = unit.reads_ - before;
  }
  s.counters["reads"] = reads;
  s.counters["line_ms"] = reads * kRoundTripMs;
}
BENCHMARK(IntegralReport)->Args({5, 1})->Args({5, 0})->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
