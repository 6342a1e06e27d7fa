#pragma once
#include <chrono>
#include <string>

#include "core/Bytes.h"
#include "sim/LineModel.h"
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
  // A paced unit that hears nothing while it sends, as a single-wire unit (see LineModel).
  void setHalfDuplex(bool halfDuplex) { line_.setHalfDuplex(halfDuplex); }
  const LineModel& line() const { return line_; }
  void step(int waitMs);

 private:
  using Clock = std::chrono::steady_clock;
  void flush();
  void flushPaced(Clock::time_point now);
  int pollWait(int waitMs, Clock::time_point now) const;
  int64_t micros(Clock::time_point t) const;

  Simulator& sim_;
  int master_ = -1;
  std::string path_;
  Bytes pending_;  // answers the far side has not taken yet
  std::chrono::steady_clock::time_point last_;
  double carryMs_ = 0;
  bool paced_ = false;
  LineModel line_;  // bytes on the line while paced
  Clock::time_point start_ = Clock::now();
};

}  // namespace varmex::sim
