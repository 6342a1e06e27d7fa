#include "sim/SimulatorPort.h"

namespace varmex::sim {

SimulatorPort::SimulatorPort(Simulator& simulator, EventLoop& loop, int tickMs)
    : PortWithSettings("SIM"), sim_(simulator), loop_(loop), tickMs_(tickMs) {
  sim_.setConnected(false);
  timer_ = loop_.createTimer(tickMs_, true, [this] {
    sim_.tick(tickMs_);
    deliver();
  });
}

SimulatorPort::~SimulatorPort() { *alive_ = false; }

void SimulatorPort::Open() {
  open_ = true;
  sim_.setLineRate(effectiveRate());
  sim_.setConnected(true);
}

void SimulatorPort::Close() {
  open_ = false;
  sim_.setConnected(false);
  rx_.clear();
}

void SimulatorPort::Write(const uint8_t* data, size_t count) {
  if (!open_) throw PortError("Port " + portName() + " is not open");
  sim_.feed(data, count);
  if (sim_.hasOutput()) {
    std::weak_ptr<bool> alive = alive_;
    loop_.post([this, alive] {
      if (auto a = alive.lock(); a && *a) deliver();
    });
  }
}

Bytes SimulatorPort::Read(int count) {
  Bytes out;
  while (count-- > 0 && !rx_.empty()) {
    out.push_back(rx_.front());
    rx_.pop_front();
  }
  return out;
}

void SimulatorPort::deliver() {
  if (!open_ || !sim_.hasOutput()) return;
  const Bytes bytes = sim_.takeOutput();
  rx_.insert(rx_.end(), bytes.begin(), bytes.end());
  raiseReceive(static_cast<int>(rx_.size()));
}

}  // namespace varmex::sim
