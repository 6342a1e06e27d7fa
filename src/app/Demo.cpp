/*
 * Builds the demo heater: it looks up the named simulator personality, runs a simulator with it,
 * and reaches it either through a pseudo-terminal server on a thread of its own or through an
 * in-process SimulatorPort on the caller's event loop. The constructor fills only one of server
 * and port, and devicePath() answers from whichever was made.
 */
#include "app/Demo.h"

#include <stdexcept>

#include "app/DemoLine.h"
#include "sim/Simulator.h"
#include "sim/SimulatorPort.h"

namespace varmex::demo {

namespace {

// An unknown name throws, and the message lists the names that are known.
const sim::Personality& personalityNamed(const std::string& name) {
  if (const auto* p = sim::findPersonality(name)) return *p;
  throw std::runtime_error("Unknown simulated heater \"" + name + "\" (known: " + sim::personalityNames() + ")");
}

constexpr const char* kInProcessPortName = "DEMO";

}  // namespace

struct DemoHeater::Impl {
  Impl(const sim::Personality& p, DemoLine line, EventLoop& loop) : personality(p), simulator(p) {
    if (line == DemoLine::PseudoTerminal) {
      server = servePseudoTerminal(simulator);
    } else {
      port = std::make_unique<sim::SimulatorPort>(simulator, loop);
      port->setPortName(kInProcessPortName);
    }
  }

  const sim::Personality& personality;
  // The simulator is declared before server and port, so it is destroyed after them and outlives
  // the serving thread.
  sim::Simulator simulator;
  std::unique_ptr<PseudoTerminalServer> server;  // serves the simulator on its own thread
  std::unique_ptr<sim::SimulatorPort> port;
};

DemoHeater::DemoHeater(const std::string& personality, DemoLine line, EventLoop& loop)
    : impl_(std::make_unique<Impl>(personalityNamed(personality), line, loop)) {}
DemoHeater::~DemoHeater() = default;

std::string DemoHeater::devicePath() const {
  return impl_->server ? impl_->server->devicePath() : std::string(kInProcessPortName);
}
// The port can be taken only once: later calls, and every call on a pseudo-terminal line, return
// null.
std::unique_ptr<Port> DemoHeater::takePort() { return std::move(impl_->port); }
std::string DemoHeater::profileName() const { return impl_->personality.profileName; }
std::string DemoHeater::personality() const { return impl_->personality.name; }

}  // namespace varmex::demo
