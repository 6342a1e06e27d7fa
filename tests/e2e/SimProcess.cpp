/*
 * Runs the simulator executable as a QProcess. start launches it with a personality and a link
 * path and blocks until its first stdout line, which names the device. stop and kill end the
 * process. log appends each new chunk of stderr to log_, so frame counts still work after the
 * process has exited.
 */
#include "SimProcess.h"

#include <QDeadlineTimer>

bool SimProcess::start(const QString& personality, const QString& link, const QStringList& more) {
  log_.clear();
  // -v is always passed, so every frame is written to stderr, where log() collects it.
  process_.start(VARMEX_SIM_PATH, QStringList{"--personality", personality, "--link", link, "-v"} + more);
  if (!process_.waitForStarted(10000)) return false;
  QDeadlineTimer deadline(10000);
  while (!process_.canReadLine() && !deadline.hasExpired()) process_.waitForReadyRead(200);
  if (!process_.canReadLine()) return false;
  device_ = QString::fromUtf8(process_.readLine()).trimmed();
  return !device_.isEmpty();
}

bool SimProcess::stop() {
  // If the process has already ended, only the exit status is judged here, not the exit code.
  if (process_.state() == QProcess::NotRunning) return process_.exitStatus() == QProcess::NormalExit;
  process_.terminate();
  if (!process_.waitForFinished(10000)) {
    process_.kill();
    process_.waitForFinished(5000);
    return false;
  }
  // Drains the final stderr into log_, so countInLog after stop still sees the last frames.
  log();
  return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

void SimProcess::kill() {
  process_.kill();
  process_.waitForFinished(5000);
}

QString SimProcess::log() {
  log_ += QString::fromUtf8(process_.readAllStandardError());
  return log_;
}
