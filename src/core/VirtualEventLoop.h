#pragma once
#include <deque>
#include <vector>

#include "core/EventLoop.h"

namespace varmex {

// An event loop on a virtual clock for tests and simulations: nothing sleeps, time moves only when asked.
// Timers due at the same moment fire in creation order; queued work runs before time moves on.
class VirtualEventLoop : public EventLoop {
 public:
  VirtualEventLoop();
  ~VirtualEventLoop() override;

  std::unique_ptr<Timer> createTimer(int intervalMs, bool enabled, std::function<void()> handler) override;
  void post(std::function<void()> work) override;
  void processEvents() override;
  // Moves the clock like advance, and stops at the moment the program's end is requested.
  void wait(int ms) override;
  int64_t nowMs() const override { return now_; }

  // Moves the clock forward by `ms`, firing every timer that falls due on the way (and running queued work
  // after each one).
  void advance(int64_t ms);
  // Calls `work` at virtual time now + delayMs (once).
  void schedule(int64_t delayMs, std::function<void()> work);
  size_t pendingWork() const { return queue_.size(); }

 private:
  class VTimer;
  struct Scheduled {
    int64_t due;
    uint64_t order;
    std::function<void()> work;
  };
  friend class VTimer;
  int64_t nextDue() const;
  void fireDue(int64_t t, bool untilQuit);
  void run(int64_t ms, bool untilQuit);

  int64_t now_ = 0;
  uint64_t order_ = 0;
  std::vector<VTimer*> timers_;
  std::vector<Scheduled> scheduled_;
  std::deque<std::function<void()>> queue_;
  bool draining_ = false;
};

}  // namespace varmex
