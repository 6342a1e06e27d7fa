#pragma once
#include <chrono>
#include <deque>
#include <string>

#include "core/Bytes.h"
#include "sim/PtyRate.h"
#include "sim/Simulator.h"

namespace varmex::sim {

// Serves a simulator on a new pseudo-terminal in raw mode: the tool opens devicePath() as its serial port.
// Single-threaded: the owner calls step() in a loop; each step waits for input up to the given time, feeds
// it, advances the heater by the real time that has passed and writes the answers.
class PtyServer {
 public:
  // Throws std::runtime_error naming the failing call when no pseudo-terminal can be made.
  explicit PtyServer(Simulator& simulator);
  ~PtyServer();
  PtyServer(const PtyServer&) = delete;
  PtyServer& operator=(const PtyServer&) = delete;

  const std::string& devicePath() const { return path_; }
  // Bytes take the time the unit's line rate gives them (10 bits each), both ways, as on a real line; off by
  // default, when they pass at once.
  void setPaced(bool paced) { paced_ = paced; }
  void step(int waitMs);

 private:
  using Clock = std::chrono::steady_clock;
  struct Timed {
    Clock::time_point due;
    uint8_t byte;
  };
  void flush();
  void flushPaced(Clock::time_point now);
  // A byte after those already on the line, one byte time after the later of `now` and the last one.
  Clock::time_point nextSlot(Clock::time_point& last, Clock::time_point now) const;
  int pollWait(int waitMs, Clock::time_point now) const;

  Simulator& sim_;
  int master_ = -1;
  std::string path_;
  Bytes pending_;  // answers the far side has not taken yet
  std::chrono::steady_clock::time_point last_;
  double carryMs_ = 0;
  bool paced_ = false;
  std::deque<Timed> toUnit_, toTool_;  // bytes on the line while paced
  Clock::time_point toUnitLast_{}, toToolLast_{};
};

}  // namespace varmex::sim
