#pragma once
#include <memory>
#include <string>

#include "app/Demo.h"
#include "sim/Simulator.h"

namespace varmex::demo {

// The simulator served on a pseudo-terminal by a thread of its own, for as long as this object lives.
class PseudoTerminalServer {
 public:
  virtual ~PseudoTerminalServer() = default;
  virtual std::string devicePath() const = 0;
};

// Starts serving `simulator` on a new pseudo-terminal; throws std::runtime_error where that cannot be done
// (always on Windows). DemoPosix.cpp, DemoWindows.cpp.
std::unique_ptr<PseudoTerminalServer> servePseudoTerminal(sim::Simulator& simulator);

}  // namespace varmex::demo
