#pragma once
#include <chrono>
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
  void step(int waitMs);

 private:
  void flush();

  Simulator& sim_;
  int master_ = -1;
  std::string path_;
  Bytes pending_;  // answers the far side has not taken yet
  std::chrono::steady_clock::time_point last_;
  double carryMs_ = 0;
};

}  // namespace varmex::sim
