#pragma once
#include <deque>
#include <memory>

#include "core/EventLoop.h"
#include "core/Port.h"
#include "sim/Simulator.h"

namespace varmex::sim {

// A port whose far end is a simulated unit in the same process: writes go to the simulator, its answers come
// back as receive events on the event loop, and a timer runs the heater. On a VirtualEventLoop the whole
// conversation runs on the virtual clock.
class SimulatorPort : public PortWithSettings {
 public:
  SimulatorPort(Simulator& simulator, EventLoop& loop, int tickMs = 50);
  ~SimulatorPort() override;

  bool Connected() const override { return open_; }
  void Open() override;
  void Close() override;
  void Write(const uint8_t* data, size_t count) override;
  using Port::Write;
  Bytes Read(int count) override;

 private:
  void deliver();

  Simulator& sim_;
  EventLoop& loop_;
  int tickMs_;
  std::unique_ptr<Timer> timer_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // posted deliveries check it
  std::deque<uint8_t> rx_;
  bool open_ = false;
};

}  // namespace varmex::sim
