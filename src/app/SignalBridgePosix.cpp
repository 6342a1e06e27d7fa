#include "app/SignalBridge.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <stdexcept>
#include <utility>
#include <vector>

namespace varmex {

namespace {

// A signal handler can reach nothing but a global; this one holds only the pipe's write end.
std::atomic<int> signalWriteFd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free descriptor");

extern "C" void onSignal(int signalNumber) {
  const int saved = errno;
  const int fd = signalWriteFd.load();
  if (fd >= 0) {
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds a pending request; dropping this one loses nothing.
    [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);
  }
  errno = saved;
}

}  // namespace

// The handler writes the signal number to a pipe; the event loop reads it.
struct SignalBridge::Impl {
  int readFd = -1;
  int writeFd = -1;
  QSocketNotifier* notifier = nullptr;
  std::vector<std::pair<int, struct sigaction>> previous;
};

SignalBridge::SignalBridge(std::initializer_list<int> signalNumbers, QObject* parent)
    : QObject(parent), impl_(std::make_unique<Impl>()) {
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error("Cannot create the signal pipe");
  impl_->readFd = fds[0];
  impl_->writeFd = fds[1];
  // Neither end may block: the handler must return at once, the reader drains until empty.
  for (int fd : fds) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  int expected = -1;
  if (!signalWriteFd.compare_exchange_strong(expected, impl_->writeFd)) {
    ::close(impl_->readFd);
    ::close(impl_->writeFd);
    throw std::logic_error("Only one SignalBridge may exist at a time");
  }
  impl_->notifier = new QSocketNotifier(impl_->readFd, QSocketNotifier::Read, this);
  connect(impl_->notifier, &QSocketNotifier::activated, this, [this] {
    unsigned char bytes[16];
    ssize_t n;
    while ((n = ::read(impl_->readFd, bytes, sizeof bytes)) > 0)
      for (ssize_t i = 0; i < n; ++i) emit received(bytes[i]);
  });

  struct sigaction action = {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int number : signalNumbers) {
    struct sigaction old = {};
    if (::sigaction(number, &action, &old) == 0) impl_->previous.emplace_back(number, old);
  }
}

SignalBridge::~SignalBridge() {
  for (const auto& [number, old] : impl_->previous) ::sigaction(number, &old, nullptr);
  signalWriteFd.store(-1);
  delete impl_->notifier;
  ::close(impl_->readFd);
  ::close(impl_->writeFd);
}

}  // namespace varmex
