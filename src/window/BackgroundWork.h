#pragma once
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <atomic>
#include <functional>

class QThread;
class QTimer;

namespace varmex {

// One piece of file work at a time on a worker thread, so the window stays responsive: a progress dialog
// shows when it takes longer than half a second, and the work finishes on the GUI thread.
class BackgroundWork : public QObject {
  Q_OBJECT
 public:
  explicit BackgroundWork(QWidget* window);
  // Stops work that can be stopped and waits for the rest: a save in progress always reaches the disk.
  ~BackgroundWork() override;

  static constexpr int kProgressAfterMs = 500;
  // How long work runs before its progress shows (tests show it at once).
  void setProgressDelay(int ms) { progressDelayMs_ = ms; }

  bool busy() const { return thread_ != nullptr; }
  // Runs `work` on a worker thread, then `done` on this thread. With `permille` the dialog shows how far the
  // work has come, otherwise that it is busy; with `cancel` it has a button captioned `cancelText` that sets
  // it. Returns false (running nothing) while other work runs.
  bool start(const QString& label, std::function<void()> work, std::function<void()> done,
             const std::atomic<int>* permille = nullptr, std::atomic<bool>* cancel = nullptr,
             const QString& cancelText = {});
  // The progress dialog, once it shows.
  QProgressDialog* progressDialog() const { return dialog_; }

 private:
  void showProgress(const QString& label, const QString& cancelText);
  void finish();

  QWidget* window_;
  QThread* thread_ = nullptr;
  QTimer* poll_ = nullptr;
  QPointer<QProgressDialog> dialog_;
  std::function<void()> done_;
  const std::atomic<int>* permille_ = nullptr;
  std::atomic<bool>* cancel_ = nullptr;
  int runs_ = 0;  // which run a delayed progress dialog belongs to
  int progressDelayMs_ = kProgressAfterMs;
};

}  // namespace varmex
