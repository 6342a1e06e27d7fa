/*
 * Connects a port to an in-process Simulator through the event loop. A repeating timer ticks the
 * heater by tickMs and delivers its output. Writes either feed the simulator at once or, when
 * paced, go onto the LineModel, which pumpLine advances. Delivered bytes queue in rx_ and are
 * announced with raiseReceive, and Read drains them. A one-shot line timer wakes when the next
 * byte on the line is due.
 */
#include "sim/SimulatorPort.h"

#include <algorithm>

namespace varmex::sim {

SimulatorPort::SimulatorPort(Simulator& simulator, EventLoop& loop, int tickMs)
    : PortWithSettings("SIM"), sim_(simulator), loop_(loop), tickMs_(tickMs) {
  // The unit sees a closed line until Open is called.
  sim_.setConnected(false);
  timer_ = loop_.createTimer(tickMs_, true, [this] {
    sim_.tick(tickMs_);
    deliver();
  });
  lineTimer_ = loop_.createTimer(1, false, [this] { deliver(); });
}

// Deliveries already posted to the loop find the flag cleared and do nothing.
SimulatorPort::~SimulatorPort() { *alive_ = false; }

void SimulatorPort::Open() {
  open_ = true;
  sim_.setLineRate(effectiveRate());
  line_.setRate(effectiveRate());
  sim_.setConnected(true);
}

void SimulatorPort::Close() {
  open_ = false;
  sim_.setConnected(false);
  rx_.clear();
  line_.clear();
  lineTimer_->stop();
}

void SimulatorPort::Write(const uint8_t* data, size_t count) {
  if (!open_) throw PortError("Port " + portName() + " is not open");
  if (paced_) {
    line_.fromTool(Bytes(data, data + count), nowUs());
    pumpLine();
    return;
  }
  sim_.feed(data, count);
  if (sim_.hasOutput()) {
    std::weak_ptr<bool> alive = alive_;
    loop_.post([this, alive] {
      // The lock fails once the port has released its shared flag, so a late task never touches a
      // destroyed port.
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
  if (!open_) return;
  if (paced_) {
    pumpLine();
    return;
  }
  if (!sim_.hasOutput()) return;
  const Bytes bytes = sim_.takeOutput();
  rx_.insert(rx_.end(), bytes.begin(), bytes.end());
  raiseReceive(static_cast<int>(rx_.size()));
}

void SimulatorPort::pumpLine() {
  // What has reached the unit is heard, its answers go on the line, and what has reached the tool is received.
  const int64_t now = nowUs();
  const Bytes heard = line_.heardByUnit(now);
  if (!heard.empty()) sim_.feed(heard);
  line_.fromUnit(sim_.takeOutput(), now);
  const Bytes arrived = line_.arrivedAtTool(now);
  const int64_t next = line_.nextArrivalUs();
  if (next >= 0) {
    // Rounds up to whole milliseconds, at least one: a next arrival 2500 us after now gives (2500
    // + 999) / 1000 = 3 ms.
    lineTimer_->setInterval(static_cast<int>(std::max<int64_t>(1, (next - now + 999) / 1000)));
    lineTimer_->restart();
  } else {
    lineTimer_->stop();
  }
  if (arrived.empty()) return;
  rx_.insert(rx_.end(), arrived.begin(), arrived.end());
  raiseReceive(static_cast<int>(rx_.size()));
}

}  // namespace varmex::sim
