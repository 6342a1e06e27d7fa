/*
 * Runs one job on a QThread made from `work`. A single-shot timer shows a window-modal progress
 * dialog after progressDelayMs_ if that same run is still busy, and a 50 ms poll copies `permille`
 * into the dialog. The thread's finished signal reaches finish on this object's thread, which
 * clears the run's state and then calls `done`.
 */
#include "window/BackgroundWork.h"

#include <QThread>
#include <QTimer>

namespace varmex {

namespace {

constexpr int kPollMs = 50;

}  // namespace

BackgroundWork::BackgroundWork(QWidget* window) : QObject(window), window_(window) {
  poll_ = new QTimer(this);
  poll_->setInterval(kPollMs);
  connect(poll_, &QTimer::timeout, this, [this] {
    if (dialog_ && permille_) dialog_->setValue(permille_->load(std::memory_order_relaxed));
  });
}

BackgroundWork::~BackgroundWork() {
  if (!thread_) return;
  if (cancel_) cancel_->store(true);
  // Disconnected first so finish does not run while the object is being destroyed.
  thread_->disconnect(this);
  thread_->wait();
  delete thread_;
}

bool BackgroundWork::start(const QString& label, std::function<void()> work, std::function<void()> done,
                           const std::atomic<int>* permille, std::atomic<bool>* cancel, const QString& cancelText) {
  if (busy()) return false;
  done_ = std::move(done);
  permille_ = permille;
  cancel_ = cancel;
  thread_ = QThread::create(std::move(work));
  connect(thread_, &QThread::finished, this, [this] { finish(); });
  // A timer left over from a run that ended before its delay sees runs_ moved on and shows
  // nothing.
  QTimer::singleShot(progressDelayMs_, this, [this, label, cancelText, run = ++runs_] {
    if (busy() && runs_ == run) showProgress(label, cancelText);
  });
  thread_->start();
  return true;
}

void BackgroundWork::showProgress(const QString& label, const QString& cancelText) {
  auto* dialog = new QProgressDialog(label, QString(), 0, permille_ ? 1000 : 0, window_);
  dialog->setObjectName("ProgressDialog");
  dialog->setWindowModality(Qt::WindowModal);
  dialog->setMinimumDuration(0);
  dialog->setAutoClose(false);
  dialog->setAutoReset(false);
  if (cancel_) {
    dialog->setCancelButtonText(cancelText);
    connect(dialog, &QProgressDialog::canceled, this, [this] {
      if (cancel_) cancel_->store(true);
    });
  } else {
    dialog->setCancelButton(nullptr);
  }
  dialog_ = dialog;
  dialog->show();
  poll_->start();
}

void BackgroundWork::finish() {
  poll_->stop();
  if (dialog_) dialog_->deleteLater();
  dialog_ = nullptr;
  thread_->deleteLater();
  thread_ = nullptr;
  permille_ = nullptr;
  cancel_ = nullptr;
  // thread_ is already null here, so `done` may start the next job.
  auto done = std::move(done_);
  done_ = nullptr;
  if (done) done();
}

}  // namespace varmex
