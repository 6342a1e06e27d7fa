#include "sim/PtyServer.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace varmex::sim {

namespace {

constexpr size_t kPendingLimit = 64 * 1024;

std::runtime_error systemError(const std::string& what) {
  return std::runtime_error("Cannot create the simulated serial line: " + what + ": " + std::strerror(errno));
}

}  // namespace

PtyServer::PtyServer(Simulator& simulator) : sim_(simulator), last_(std::chrono::steady_clock::now()) {
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (master_ < 0) throw systemError("posix_openpt");
  if (grantpt(master_) != 0 || unlockpt(master_) != 0) {
    const auto error = systemError("grantpt/unlockpt");
    ::close(master_);
    throw error;
  }
  char name[128];
  if (ptsname_r(master_, name, sizeof name) != 0) {
    const auto error = systemError("ptsname");
    ::close(master_);
    throw error;
  }
  path_ = name;
  // Raw from the start (settings made through the master apply to the line); the tool sets its own on open.
  termios t{};
  if (tcgetattr(master_, &t) == 0) {
    cfmakeraw(&t);
    tcsetattr(master_, TCSANOW, &t);
  }
  // Nobody has the line open yet: no status frames until the tool speaks.
  sim_.setConnected(true);
}

PtyServer::~PtyServer() {
  if (master_ >= 0) ::close(master_);
}

void PtyServer::step(int waitMs) {
  pollfd p{master_, POLLIN, 0};
  const int ready = ::poll(&p, 1, pollWait(waitMs, Clock::now()));
  if (ready > 0 && (p.revents & POLLHUP)) {
    // The tool has closed the line: poll would return at once from now on, so wait here instead.
    sim_.setConnected(false);
    pending_.clear();
    line_.clear();
    std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
  } else {
    sim_.setConnected(true);
    sim_.setLineRate(ptyLineRate(master_));
    if (ready > 0 && (p.revents & POLLIN)) {
      uint8_t buffer[4096];
      const ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n > 0 && !paced_) sim_.feed(buffer, static_cast<size_t>(n));
      if (n > 0 && paced_) line_.fromTool(Bytes(buffer, buffer + n), micros(Clock::now()));
    }
  }
  const auto now = std::chrono::steady_clock::now();
  carryMs_ += std::chrono::duration<double, std::milli>(now - last_).count();
  last_ = now;
  const int whole = static_cast<int>(carryMs_);
  carryMs_ -= whole;
  if (whole > 0) sim_.tick(whole);
  if (paced_)
    flushPaced(now);
  else
    flush();
}

int64_t PtyServer::micros(Clock::time_point t) const {
  return std::chrono::duration_cast<std::chrono::microseconds>(t - start_).count();
}

int PtyServer::pollWait(int waitMs, Clock::time_point now) const {
  if (!paced_) return waitMs;
  const int64_t next = line_.nextArrivalUs();
  if (next < 0) return waitMs;
  const int64_t ms = (next - micros(now) + 999) / 1000;
  return static_cast<int>(std::clamp<long long>(ms, 0, waitMs));
}

void PtyServer::flushPaced(Clock::time_point now) {
  // What has reached the unit is heard; its answers go onto the line behind what is still on it.
  const int64_t us = micros(now);
  line_.setRate(sim_.personality().lineRate);
  const Bytes heard = line_.heardByUnit(us);
  if (!heard.empty()) sim_.feed(heard);
  line_.fromUnit(sim_.takeOutput(), us);
  const Bytes arrived = line_.arrivedAtTool(us);
  size_t written = 0;
  while (written < arrived.size()) {
    const ssize_t n = ::write(master_, arrived.data() + written, arrived.size() - written);
    if (n <= 0) break;  // the line is full or gone: try again next step
    written += static_cast<size_t>(n);
  }
  if (written < arrived.size()) line_.keepForTool(Bytes(arrived.begin() + static_cast<std::ptrdiff_t>(written), arrived.end()), us);
}

void PtyServer::flush() {
  Bytes out = sim_.takeOutput();
  pending_.insert(pending_.end(), out.begin(), out.end());
  if (pending_.size() > kPendingLimit) pending_.erase(pending_.begin(), pending_.end() - kPendingLimit);
  while (!pending_.empty()) {
    const ssize_t n = ::write(master_, pending_.data(), pending_.size());
    if (n <= 0) break;  // the line is full or gone: try again next step
    pending_.erase(pending_.begin(), pending_.begin() + n);
  }
}

}  // namespace varmex::sim
