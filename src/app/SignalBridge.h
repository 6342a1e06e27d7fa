#pragma once
#include <QObject>
#include <csignal>
#include <initializer_list>
#include <vector>

class QSocketNotifier;

namespace varmex {

// Turns process signals (SIGINT, SIGTERM) into a Qt signal on the GUI thread. The handler only writes the
// signal number to a pipe; everything else happens in the event loop. One bridge at a time.
class SignalBridge : public QObject {
  Q_OBJECT
 public:
  explicit SignalBridge(std::initializer_list<int> signalNumbers, QObject* parent = nullptr);
  ~SignalBridge() override;
  SignalBridge(const SignalBridge&) = delete;
  SignalBridge& operator=(const SignalBridge&) = delete;

 signals:
  void received(int signalNumber);

 private:
  void drain();

  int readFd_ = -1;
  int writeFd_ = -1;
  QSocketNotifier* notifier_ = nullptr;
#ifdef Q_OS_UNIX
  std::vector<std::pair<int, struct sigaction>> previous_;
#endif
};

}  // namespace varmex
