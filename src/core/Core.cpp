/*
 * Wires the core to its port, event loop and view. The constructor creates the timers with their
 * periods and tick handlers, and routes the port's received data and errors to their handlers. The
 * destructor clears the port handlers, so no call reaches a destroyed core.
 */
#include "core/Core.h"

#include "interp/Interpreter.h"
#include "link/LinkControl.h"
#include "profiles/Buttons.h"
#include "shell/Shell.h"

namespace varmex {

Core::Core(Port& p, EventLoop& l, View& v, std::string dir)
    : port(p), loop(l), view(v), profilesDir(std::move(dir)) {
  timers.Timer1 = loop.createTimer(500, true, [this] { Timer1Timer(*this); });
  timers.Timer2 = loop.createTimer(500, false, [this] { Timer2Timer(*this); });
  timers.Timer3 = loop.createTimer(8000, true, [this] { Timer3Timer(*this); });
  // Timer4 and TimerReport are created with empty handlers.
  timers.Timer4 = loop.createTimer(1000, true, [] {});
  timers.Timer5 = loop.createTimer(100, true, [this] { Timer5Timer(*this); });
  timers.Timer7 = loop.createTimer(1000, false, [this] { Timer7Timer(*this); });
  timers.Timer8 = loop.createTimer(2000, true, [this] { Timer8Timer(*this); });
  timers.TimerReport = loop.createTimer(100, true, [] {});
  port.setReceiveHandler([this](int count) { ComPort1RxChar(*this, count); });
  port.setErrorHandler([this](const std::string& reason) { portFailed(*this, reason); });
}

Core::~Core() {
  port.setReceiveHandler(nullptr);
  port.setErrorHandler(nullptr);
}

}  // namespace varmex
