#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <vector>

#include "core/EventLoop.h"

class QEventLoop;

namespace varmex {

// The event loop of the running application: QTimer for timers, the Qt event queue for queued work.
class QtEventLoop : public EventLoop {
 public:
  QtEventLoop();
  std::unique_ptr<Timer> createTimer(int intervalMs, bool enabled, std::function<void()> handler) override;
  void post(std::function<void()> work) override;
  void processEvents() override;
  void wait(int ms) override;
  int64_t nowMs() const override { return clock_.elapsed(); }

 protected:
  void endRunningWaits() override;

 private:
  QElapsedTimer clock_;
  std::vector<QEventLoop*> runningWaits_;  // innermost last
  QObject context_;  // queued work dies with the loop instead of running against a destroyed owner
};

}  // namespace varmex
