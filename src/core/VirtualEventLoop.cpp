/*
 * Runs timers, posted work and one-shot scheduled work against a virtual millisecond clock that
 * moves only inside advance and wait. run steps the clock from one due moment to the next, up to
 * the requested end. At each moment fireDue drains the posted queue, then fires the due timer or
 * scheduled item that was created earliest, and scans again, since a handler may add, change or
 * destroy others. Timers and scheduled items draw from one order counter, so ties at the same
 * moment go by creation order across both kinds.
 */
#include "core/VirtualEventLoop.h"

#include <algorithm>
#include <limits>

namespace varmex {

class VirtualEventLoop::VTimer : public Timer {
 public:
  // order_ comes from the loop's shared counter, which also numbers scheduled work, so the two
  // kinds rank against each other.
  VTimer(VirtualEventLoop& loop, int interval, bool enabled, std::function<void()> handler)
      : loop_(&loop), interval_(interval), handler_(std::move(handler)) {
    order_ = loop.order_++;
    setEnabled(enabled);
  }
  // Unlinking keeps nextDue and fireDue from reaching a destroyed timer; it is skipped when the
  // loop's destructor has already cleared loop_.
  ~VTimer() override {
    if (loop_) {
      auto& t = loop_->timers_;
      t.erase(std::remove(t.begin(), t.end(), this), t.end());
    }
  }
  // While enabled, the new interval counts from now: 500 at now 1000 makes it due at 1500, and 0
  // makes it due at once.
  void setInterval(int ms) override {
    interval_ = ms;
    if (enabled_) due_ = loop_->now_ + interval_;
  }
  int interval() const override { return interval_; }
  // Only a switch from disabled to enabled sets the due time, at least 1 ms ahead, so a timer
  // enabled inside a handler cannot fire again at the same moment.
  void setEnabled(bool enabled) override {
    if (enabled && !enabled_) due_ = loop_->now_ + std::max(1, interval_);
    enabled_ = enabled;
  }
  bool enabled() const override { return enabled_; }

  VirtualEventLoop* loop_;
  int interval_;
  bool enabled_ = false;
  int64_t due_ = 0;
  uint64_t order_ = 0;
  std::function<void()> handler_;
};

VirtualEventLoop::VirtualEventLoop() = default;

// The caller owns the timers, so they can outlive the loop; clearing loop_ makes their destructors
// skip unlinking.
VirtualEventLoop::~VirtualEventLoop() {
  for (auto* t : timers_) t->loop_ = nullptr;
}

std::unique_ptr<Timer> VirtualEventLoop::createTimer(int intervalMs, bool enabled, std::function<void()> handler) {
  auto timer = std::make_unique<VTimer>(*this, intervalMs, enabled, std::move(handler));
  timers_.push_back(timer.get());
  return timer;
}

void VirtualEventLoop::post(std::function<void()> work) { queue_.push_back(std::move(work)); }

// Each item is moved out and popped before it runs, so work that posts more leaves the front
// intact; a nested call returns at once and the outer loop runs the new work.
void VirtualEventLoop::processEvents() {
  // Work queued while draining runs in the same call, in order, as a message loop would.
  if (draining_) return;
  draining_ = true;
  while (!queue_.empty()) {
    auto work = std::move(queue_.front());
    queue_.pop_front();
    work();
  }
  draining_ = false;
}

// Negative delays clamp to 0: the work is due now and runs the next time the clock is run.
void VirtualEventLoop::schedule(int64_t delayMs, std::function<void()> work) {
  scheduled_.push_back({now_ + std::max<int64_t>(0, delayMs), order_++, std::move(work)});
}

// Returns int64 max when nothing is armed, so run's due > end test always stops.
int64_t VirtualEventLoop::nextDue() const {
  int64_t due = std::numeric_limits<int64_t>::max();
  for (auto* t : timers_)
    if (t->enabled_) due = std::min(due, t->due_);
  for (auto& s : scheduled_) due = std::min(due, s.due);
  return due;
}

void VirtualEventLoop::fireDue(int64_t t, bool untilQuit) {
  // Collect everything due at t in creation order, then fire one at a time (a handler may change others).
  for (;;) {
    processEvents();
    if (untilQuit && quitting()) return;
    VTimer* timer = nullptr;
    for (auto* candidate : timers_)
      if (candidate->enabled_ && candidate->due_ <= t && (!timer || candidate->order_ < timer->order_))
        timer = candidate;
    auto sched = std::min_element(scheduled_.begin(), scheduled_.end(), [](const Scheduled& a, const Scheduled& b) {
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    bool schedDue = sched != scheduled_.end() && sched->due <= t;
    if (!timer && !schedDue) return;
    // Example: a timer with order 3 and scheduled work with order 5, both due at t: the timer
    // fires first, and the work runs on the next pass.
    if (schedDue && (!timer || sched->order < timer->order_)) {
      auto work = std::move(sched->work);
      scheduled_.erase(sched);
      work();
    } else {
      // The next due time is set before the handler, so the handler's setInterval or setEnabled
      // can still override it; an interval of 0 at t=100 becomes due at 101, not again at 100.
      timer->due_ = t + std::max(1, timer->interval_);
      auto handler = timer->handler_;  // the handler may destroy or reconfigure its timer
      handler();
    }
  }
}

// advance ignores a quit request and always reaches the end.
void VirtualEventLoop::advance(int64_t ms) { run(ms, false); }

void VirtualEventLoop::wait(int ms) {
  // Once the end is requested, wait returns at once without moving the clock.
  if (!quitting()) run(ms, true);
}

void VirtualEventLoop::run(int64_t ms, bool untilQuit) {
  const int64_t end = now_ + std::max<int64_t>(0, ms);
  processEvents();
  for (;;) {
    if (untilQuit && quitting()) return;  // the clock stays where the end was requested
    int64_t due = nextDue();
    if (due > end) break;
    // The clock never moves back: a due time left behind by a nested wait fires at the current
    // time.
    now_ = std::max(now_, due);
    fireDue(now_, untilQuit);
  }
  now_ = std::max(now_, end);  // a wait inside a handler may have moved the clock past the end
  processEvents();
}

}  // namespace varmex
