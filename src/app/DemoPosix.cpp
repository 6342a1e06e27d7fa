#include <atomic>
#include <thread>

#include "app/DemoLine.h"
#include "sim/PtyServer.h"

namespace varmex::demo {

namespace {

// The simulator and its pseudo-terminal belong to one serving thread; the window only opens the device.
class PtyDemo : public PseudoTerminalServer {
 public:
  explicit PtyDemo(sim::Simulator& simulator) : server_(simulator) {
    thread_ = std::thread([this] {
      while (!stopping_.load()) server_.step(20);
    });
  }
  ~PtyDemo() override {
    stopping_ = true;
    thread_.join();
  }
  std::string devicePath() const override { return server_.devicePath(); }

 private:
  sim::PtyServer server_;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace

bool pseudoTerminalsAvailable() { return true; }

std::unique_ptr<PseudoTerminalServer> servePseudoTerminal(sim::Simulator& simulator) {
  return std::make_unique<PtyDemo>(simulator);
}

}  // namespace varmex::demo
