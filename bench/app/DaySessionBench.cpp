// A working day of the demo, on the virtual clock: the whole program and its window, offscreen, driving the
// simulated air heater through the Program as the demo does: the sample profile, its numeric columns plotted
// (ten lines), Follow on, the heater started, 24 hours of status frames at one a second. Goal: the process's peak
// memory (table and chart together) within 300 MB. Release:
//   build/bin/bench_day_session --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "app/Runtime.h"
#include "charts/ChartFollow.h"
#include "control/ChartCommands.h"
#include "core/VirtualEventLoop.h"
#include "i18n/Language.h"
#include "profiles/Buttons.h"
#include "sim/Personality.h"
#include "sim/Simulator.h"
#include "sim/SimulatorPort.h"
#include "window/MainWindow.h"

using namespace varmex;

namespace {

constexpr int kStartCaption = 98;  // the Start button's caption row
constexpr int kLines = 10;

double megabytes(double kilobytes) { return kilobytes / 1024; }

// The most memory the process has held so far, in kilobytes.
double peakResident() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss);
}

// The program as the entry point assembles it, on a virtual clock against the simulated heater.
struct DaySession {
  QTemporaryDir config;
  sim::Simulator simulator{*sim::findPersonality("air"), 7};
  VirtualEventLoop* loop = nullptr;
  std::unique_ptr<Runtime> runtime;
  std::unique_ptr<TSDIAppForm> window;

  DaySession() {
    AppOptions options;
    options.profilesDir = VARMEX_PROFILES_DIR;
    options.language = 0;
    options.profile = "Ventra-2";
    options.configDir = config.path().toStdString();
    auto virtualLoop = std::make_unique<VirtualEventLoop>();
    loop = virtualLoop.get();
    auto port = std::make_unique<sim::SimulatorPort>(simulator, *loop);
    runtime = std::make_unique<Runtime>(options, std::move(port), std::move(virtualLoop));
    window = std::make_unique<TSDIAppForm>(runtime->program(), runtime->views());
    window->resize(1280, 800);
    window->show();
    runtime->start();
  }

  Core& core() { return runtime->core(); }

  // The demo's start: the numeric columns drawn (up to ten), Follow on, the heater started.
  void start() {
    State& s = core().state;
    int lines = 0;
    for (size_t c = 0; c < s.profile.columns.size() && lines < kLines; ++c)
      if (s.profile.columns[c].formula.find(',') == std::string::npos) {
        toggleColumnChartLine(core(), static_cast<int>(c) + 1);
        ++lines;
      }
    setChartFollow(core(), true);
    for (const auto& group : s.surface.profileGroups)
      for (const auto& item : group)
        if (item.caption == translate(s, kStartCaption) && item.tag >= 0) ButtonsClick(core(), item.tag);
  }

  // Runs the session on; the window draws once a virtual minute.
  void run(int seconds) {
    for (int second = 0; second < seconds; second += 60) {
      loop->advance(60 * 1000);
      QApplication::processEvents();
    }
  }
};

void BM_DaySessionPeakMemory(benchmark::State& state) {
  const int seconds = static_cast<int>(state.range(0));
  for (auto _ : state) {
    DaySession session;
    session.start();
    QApplication::processEvents();
    const double before = peakResident();
    session.run(seconds);
    const State& s = session.core().state;
    size_t points = 0;
    for (const ChartLine& line : s.chart.ChartSeries) points += line.size();
    state.counters["rows"] = s.grids.StringGrid1.rowCount() - 1;
    state.counters["columns"] = static_cast<double>(s.profile.columns.size());
    state.counters["chart_points"] = static_cast<double>(points);
    state.counters["peak_MB_at_start"] = megabytes(before);
    state.counters["peak_MB"] = megabytes(peakResident());
  }
}

}  // namespace

BENCHMARK(BM_DaySessionPeakMemory)->Arg(24 * 3600)->Iterations(1)->Unit(benchmark::kSecond);
