#include "app/SignalBridge.h"

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <stdexcept>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace varmex {

#ifdef Q_OS_UNIX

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

SignalBridge::SignalBridge(std::initializer_list<int> signalNumbers, QObject* parent) : QObject(parent) {
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error("Cannot create the signal pipe");
  readFd_ = fds[0];
  writeFd_ = fds[1];
  // Neither end may block: the handler must return at once, the reader drains until empty.
  for (int fd : fds) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  int expected = -1;
  if (!signalWriteFd.compare_exchange_strong(expected, writeFd_)) {
    ::close(readFd_);
    ::close(writeFd_);
    throw std::logic_error("Only one SignalBridge may exist at a time");
  }
  notifier_ = new QSocketNotifier(readFd_, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { drain(); });

  struct sigaction action = {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int number : signalNumbers) {
    struct sigaction old = {};
    if (::sigaction(number, &action, &old) == 0) previous_.emplace_back(number, old);
  }
}

SignalBridge::~SignalBridge() {
  for (const auto& [number, old] : previous_) ::sigaction(number, &old, nullptr);
  signalWriteFd.store(-1);
  delete notifier_;
  ::close(readFd_);
  ::close(writeFd_);
}

void SignalBridge::drain() {
  unsigned char bytes[16];
  ssize_t n;
  while ((n = ::read(readFd_, bytes, sizeof bytes)) > 0)
    for (ssize_t i = 0; i < n; ++i) emit received(bytes[i]);
}

#else

// Elsewhere the console's Ctrl+C is not the way a GUI program is ended.
SignalBridge::SignalBridge(std::initializer_list<int>, QObject* parent) : QObject(parent) {}
SignalBridge::~SignalBridge() = default;
void SignalBridge::drain() {}

#endif

}  // namespace varmex
