/*
 * Runs the event loop on Qt: timers wrap QTimer, posted work is queued on a private QObject, and
 * wait runs a nested QEventLoop that a single-shot timer ends. Running waits sit on a stack so a
 * quit request can end them all.
 */
#include "core/QtEventLoop.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace varmex {

namespace {

class QtTimer : public Timer {
 public:
  QtTimer(int interval, bool enabled, std::function<void()> handler) {
    timer_.setInterval(interval);
    QObject::connect(&timer_, &QTimer::timeout, [h = std::move(handler)] { h(); });
    if (enabled) timer_.start();
  }
  void setInterval(int ms) override { timer_.setInterval(ms); }
  int interval() const override { return timer_.interval(); }
  void setEnabled(bool enabled) override {
    // Enabling a timer that is already running leaves its period as it is; Timer::restart disables
    // it first to start a fresh one.
    if (enabled && !timer_.isActive()) timer_.start();
    if (!enabled) timer_.stop();
  }
  bool enabled() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
};

}  // namespace

QtEventLoop::QtEventLoop() { clock_.start(); }

std::unique_ptr<Timer> QtEventLoop::createTimer(int intervalMs, bool enabled, std::function<void()> handler) {
  return std::make_unique<QtTimer>(intervalMs, enabled, std::move(handler));
}

void QtEventLoop::post(std::function<void()> work) {
  QMetaObject::invokeMethod(&context_, std::move(work), Qt::QueuedConnection);
}

void QtEventLoop::processEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtEventLoop::wait(int ms) {
  if (quitting()) return;
  // Sleep in the event loop: frames and timers are handled while the caller waits.
  QEventLoop loop;
  // A negative wait counts as zero.
  QTimer::singleShot(ms < 0 ? 0 : ms, &loop, &QEventLoop::quit);
  runningWaits_.push_back(&loop);
  // Pops this wait from the stack however exec returns, so the stack keeps its nesting order.
  struct Running {
    std::vector<QEventLoop*>& waits;
    ~Running() { waits.pop_back(); }
  } running{runningWaits_};
  loop.exec(QEventLoop::AllEvents);
  // After a quit the final event pass is skipped, so the caller unwinds at once.
  if (!quitting()) processEvents();
}

void QtEventLoop::endRunningWaits() {
  // Each wait returns once the ones started inside it have returned.
  for (QEventLoop* wait : runningWaits_) wait->quit();
}

}  // namespace varmex
