#pragma once
#include <QObject>
#include <csignal>
#include <initializer_list>
#include <memory>

namespace varmex {

// Turns the requests to end the program (SIGINT and SIGTERM on POSIX systems) into a Qt signal on the GUI thread.
// The handler only notes the request; everything else happens in the event loop. One bridge at a time. One
// implementation per system: SignalBridgePosix.cpp, SignalBridgeWindows.cpp (a GUI program there is ended by its
// window, not by a console's Ctrl+C: the bridge takes nothing).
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
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace varmex
