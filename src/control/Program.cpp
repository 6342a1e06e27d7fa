/*
 * Ties the Core to the port and the event loop. The constructor creates each timer with its tick
 * function and installs the port's receive and error handlers. Received command frames go through
 * handOver_, which shows each frame to the observer and then posts its interpretation to the loop.
 * The destructor removes the handlers so the port no longer calls into this Program.
 */
#include "control/Program.h"

#include "control/ReportTick.h"
#include "control/Ticks.h"
#include "core/Log.h"
#include "interp/Interpreter.h"
#include "profiles/Buttons.h"
#include "settings/SettingsWrite.h"

namespace varmex {

Program::Program(Port& port, EventLoop& loop, View& view, std::string profilesDir)
    : core(port, loop, view, std::move(profilesDir)), handOver_([this](const Bytes& f) { handOver(f); }) {
  Timers& t = core.timers;
  t.Timer1 = loop.createTimer(500, true, [this] { Timer1Timer(core); });
  t.Timer2 = loop.createTimer(500, false, [this] { Timer2Timer(core); });
  t.Timer3 = loop.createTimer(8000, true, [this] { Timer3Timer(core); });
  t.Timer4 = loop.createTimer(1000, true, [this] { Timer4Timer(core); });
  t.Timer5 = loop.createTimer(100, true, [this] { Timer5Timer(core, MathParser); });
  t.Timer7 = loop.createTimer(1000, false, [this] { Timer7Timer(core); });
  t.Timer8 = loop.createTimer(2000, true, [this] { Timer8Timer(core); });
  t.TimerReport = loop.createTimer(100, true, [this] { TimerReportTimer(core, MathParser); });
  t.TimerRecovery = loop.createTimer(30000, true, [this] { sessions.TimerRecoveryTimer(); });
  port.setReceiveHandler([this](int count) { ComPort1RxChar(core, count, handOver_); });
  port.setErrorHandler([this](const std::string& reason) { portFailed(core, reason); });
  // The rate shows as 0 while the port is not connected.
  core.state.shell.port = {port.portName(), port.Connected() ? port.effectiveRate() : 0};
}

Program::~Program() {
  // The handlers capture `this`; clearing them first keeps a later port event from reaching a
  // destroyed Program.
  core.port.setReceiveHandler(nullptr);
  core.port.setErrorHandler(nullptr);
}

void Program::handOver(const Bytes& frame) {
  if (commandFrameObserver) commandFrameObserver(frame);
  // Each frame gets its own posted task and a new worker, so frames are interpreted one per loop
  // turn in the order they were posted.
  core.loop.post([this, packet = frame] {
    TNewThread worker{packet};
    worker.Execute(core, MathParser);
  });
}

}  // namespace varmex
