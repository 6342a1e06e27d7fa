#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/EventLoop.h"
#include "core/Port.h"
#include "core/State.h"
#include "core/View.h"
#include "formula/TMathParser.h"

namespace varmex {

// The main window's timers, with the duties the handlers of each subsystem give them.
struct Timers {
  std::unique_ptr<Timer> Timer1;       // 500 ms  Rx/Tx indicators
  std::unique_ptr<Timer> Timer2;       // 500 ms  one-shot fuel-pump code
  std::unique_ptr<Timer> Timer3;       // 8000 ms link check, restarted by every receive event
  std::unique_ptr<Timer> Timer4;       // 1000 ms settings write retries
  std::unique_ptr<Timer> Timer5;       // 100 ms  port button, settings page, product search
  std::unique_ptr<Timer> Timer7;       // 1000 ms one-shot fault display
  std::unique_ptr<Timer> Timer8;       // 2000 ms "UBR" read
  std::unique_ptr<Timer> TimerReport;  // 100 ms  report dispatch
};

// The program without its pixels: the shared state, the port, the clock, the formula engine, the timers
// and the window it reports to. Handlers are plain functions taking the Core.
class Core {
 public:
  // `profilesDir` is the folder of the .pfl files.
  Core(Port& port, EventLoop& loop, View& view, std::string profilesDir);
  ~Core();
  Core(const Core&) = delete;
  Core& operator=(const Core&) = delete;

  State state;
  Port& port;
  EventLoop& loop;
  View& view;
  TMathParser MathParser;
  Timers timers;
  std::string profilesDir;

  // Sees every good command frame as it is handed to the interpreter (for tests and the simulator's log).
  std::function<void(const Bytes&)> commandFrameObserver;
};

}  // namespace varmex
