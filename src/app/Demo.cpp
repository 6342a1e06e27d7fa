#include "app/Demo.h"

#include <atomic>
#include <stdexcept>
#include <thread>

#include "sim/PtyServer.h"
#include "sim/Simulator.h"

namespace varmex::demo {

namespace {

const sim::Personality& personalityNamed(const std::string& name) {
  if (const auto* p = sim::findPersonality(name)) return *p;
  throw std::runtime_error("Unknown simulated heater \"" + name + "\" (known: " + sim::personalityNames() + ")");
}

}  // namespace

// The simulator and its pseudo-terminal belong to one serving thread; the window only opens the device.
struct DemoHeater::Impl {
  explicit Impl(const sim::Personality& p) : personality(p), simulator(p), server(simulator) {
    thread = std::thread([this] {
      while (!stopping.load()) server.step(20);
    });
  }
  ~Impl() {
    stopping = true;
    thread.join();
  }

  const sim::Personality& personality;
  sim::Simulator simulator;
  sim::PtyServer server;
  std::atomic<bool> stopping{false};
  std::thread thread;
};

DemoHeater::DemoHeater(const std::string& personality) : impl_(std::make_unique<Impl>(personalityNamed(personality))) {}
DemoHeater::~DemoHeater() = default;
std::string DemoHeater::devicePath() const { return impl_->server.devicePath(); }
std::string DemoHeater::profileName() const { return impl_->personality.profileName; }
std::string DemoHeater::personality() const { return impl_->personality.name; }

}  // namespace varmex::demo
