/*
 * Stands in on systems without pseudo-terminals, where the demo must run in process.
 */
#include <stdexcept>

#include "app/DemoLine.h"

namespace varmex::demo {

bool pseudoTerminalsAvailable() { return false; }

std::unique_ptr<PseudoTerminalServer> servePseudoTerminal(sim::Simulator&) {
  throw std::runtime_error("This system has no pseudo-terminals: the demo heater runs in process");
}

}  // namespace varmex::demo
