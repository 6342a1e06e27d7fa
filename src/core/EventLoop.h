#pragma once
#include <cstdint>
#include <functional>
#include <memory>

namespace varmex {

// A repeating timer owned by its creator. Disabling and enabling again starts a fresh period.
class Timer {
 public:
  virtual ~Timer() = default;
  virtual void setInterval(int ms) = 0;
  virtual int interval() const = 0;
  virtual void setEnabled(bool enabled) = 0;
  virtual bool enabled() const = 0;
  void start() { setEnabled(true); }
  void stop() { setEnabled(false); }
  // Disable then enable: the period starts again now.
  void restart() {
    setEnabled(false);
    setEnabled(true);
  }
};

// Where time passes: timers, queued work and the "sleep briefly, process pending messages" wait.
class EventLoop {
 public:
  virtual ~EventLoop() = default;
  virtual std::unique_ptr<Timer> createTimer(int intervalMs, bool enabled, std::function<void()> handler) = 0;
  // Runs `work` later on this thread, after the events already pending (the frame interpreter's queue).
  virtual void post(std::function<void()> work) = 0;
  // Lets pending events, queued work and due timers run, then returns.
  virtual void processEvents() = 0;
  // Waits `ms` milliseconds while processing events, so received frames and timers are handled meanwhile.
  // Returns at once while the program is ending, and as soon as the end is requested during the wait.
  virtual void wait(int ms) = 0;
  // Milliseconds since an arbitrary start.
  virtual int64_t nowMs() const = 0;

  // The program is ending: running waits end now, later ones return at once, and every loop that waits stops
  // and unwinds.
  void requestQuit() {
    if (quitting_) return;
    quitting_ = true;
    endRunningWaits();
  }
  bool quitting() const { return quitting_; }

 protected:
  // Ends the waits that are running when the program's end is requested.
  virtual void endRunningWaits() {}

 private:
  bool quitting_ = false;
};

}  // namespace varmex
