#pragma once
#include <deque>
#include <memory>

#include "core/EventLoop.h"
#include "core/Port.h"
#include "sim/LineModel.h"
#include "sim/Simulator.h"

namespace varmex::sim {

// A port whose far end is a simulated unit in the same process: writes go to the simulator, its answers come
// back as receive events on the event loop, and a timer runs the heater. On a VirtualEventLoop the whole
// conversation runs on the virtual clock.
//
// By default bytes pass at once. Paced, they take the time of the port's rate on the line, both ways, and a
// half-duplex unit loses what reaches it while it sends (see LineModel): the line a real cable gives.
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

  void setPaced(bool paced) { paced_ = paced; }
  void setHalfDuplex(bool halfDuplex) {
    paced_ = paced_ || halfDuplex;
    line_.setHalfDuplex(halfDuplex);
  }
  const LineModel& line() const { return line_; }
  // The device vanishes under the open port (an adapter pulled out): the port closes and reports `reason`.
  void failDevice(const std::string& reason) {
    Close();
    raiseError(reason);
  }

 private:
  void deliver();
  void pumpLine();
  int64_t nowUs() const { return loop_.nowMs() * 1000; }

  Simulator& sim_;
  EventLoop& loop_;
  int tickMs_;
  std::unique_ptr<Timer> timer_;
  std::unique_ptr<Timer> lineTimer_;  // wakes when the next byte on the line arrives
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // posted deliveries check it
  std::deque<uint8_t> rx_;
  bool open_ = false;
  bool paced_ = false;
  LineModel line_;
};

}  // namespace varmex::sim
