#pragma once
#include <memory>
#include <string>

#include "core/EventLoop.h"
#include "core/Port.h"
#include "core/State.h"
#include "core/View.h"

namespace varmex {

// The main window's timers. The handler layer creates them with their duties; the subsystems start, stop and
// restart them.
struct Timers {
  std::unique_ptr<Timer> Timer1;       // 500 ms  Rx/Tx indicators
  std::unique_ptr<Timer> Timer2;       // 500 ms  one-shot fuel-pump code
  std::unique_ptr<Timer> Timer3;       // 8000 ms link check, restarted by every receive event
  std::unique_ptr<Timer> Timer4;       // 1000 ms settings write retries
  std::unique_ptr<Timer> Timer5;       // 100 ms  port button, settings page, product search
  std::unique_ptr<Timer> Timer7;       // 1000 ms one-shot fault display
  std::unique_ptr<Timer> Timer8;       // 2000 ms "UBR" read
  std::unique_ptr<Timer> TimerReport;  // 100 ms  report dispatch

  // 30 s: keeps the session in case the program ends abnormally.
  std::unique_ptr<Timer> TimerRecovery;
};

// What every handler works with: the shared state, the serial line, the clock, the window and the timers.
// Subsystems take it by reference; the handler layer owns it.
class Core {
 public:
  // `profilesDir` is the folder of the .pfl files.
  Core(Port& p, EventLoop& l, View& v, std::string dir) : port(p), loop(l), view(v), profilesDir(std::move(dir)) {}
  Core(const Core&) = delete;
  Core& operator=(const Core&) = delete;

  State state;
  Port& port;
  EventLoop& loop;
  View& view;
  Timers timers;
  std::string profilesDir;
};

}  // namespace varmex
