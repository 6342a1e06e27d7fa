#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>

// varmex-sim as a child process: started with a personality and a link path, stopped with SIGTERM.
class SimProcess {
 public:
  SimProcess() = default;
  ~SimProcess() { stop(); }
  SimProcess(const SimProcess&) = delete;
  SimProcess& operator=(const SimProcess&) = delete;

  // Starts the simulator (with any further options) and waits (bounded) for the device path it prints; false
  // when it did not come.
  bool start(const QString& personality, const QString& link, const QStringList& more = {});
  // Ends the simulator; true when it exited with code 0.
  bool stop();
  // Kills the simulator outright (SIGKILL), as a unit that loses its power.
  void kill();
  const QString& devicePath() const { return device_; }
  // Everything the simulator logged so far (every frame, with -v).
  QString log();
  // How many logged frames contain `text`.
  int countInLog(const QString& text) { return log().count(text); }

 private:
  QProcess process_;
  QString device_;
  QString log_;
};
