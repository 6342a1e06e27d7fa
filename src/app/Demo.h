#pragma once
#include <memory>
#include <string>

#include "core/EventLoop.h"
#include "core/Port.h"

namespace varmex::demo {

// How the demo heater is reached. On a pseudo-terminal the program opens it as it opens a serial port, so the
// whole serial path is at work; in process, a sim::SimulatorPort on the program's event loop stands in for the
// port. Windows has no pseudo-terminals: there the demo is always in process.
enum class DemoLine { PseudoTerminal, InProcess };
// Whether this system can serve the demo on a pseudo-terminal (DemoPosix.cpp, DemoWindows.cpp).
bool pseudoTerminalsAvailable();

// A simulated heater for the demo mode, inside this process.
class DemoHeater {
 public:
  // Starts the simulator with the named personality ("" for the default one). In process, `loop` runs the port.
  // Throws std::runtime_error when the pseudo-terminal cannot be made or the personality is unknown.
  DemoHeater(const std::string& personality, DemoLine line, EventLoop& loop);
  ~DemoHeater();
  DemoHeater(const DemoHeater&) = delete;
  DemoHeater& operator=(const DemoHeater&) = delete;

  // The port name to open: the pseudo-terminal's device, or the name the in-process port goes by.
  std::string devicePath() const;
  // In process: the port that reaches the heater, handed over once (it must go before the heater does). On a
  // pseudo-terminal: none, the program's own serial port opens devicePath().
  std::unique_ptr<Port> takePort();
  std::string profileName() const;  // the sample profile that describes this personality
  std::string personality() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace varmex::demo
