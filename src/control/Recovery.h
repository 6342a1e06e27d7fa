#pragma once
#include <map>
#include <memory>
#include <string>

#include "core/BackgroundFileWriter.h"
#include "core/Core.h"
#include "core/FileLock.h"
#include "recording/GrowingRecording.h"

namespace varmex {

// A session survives a crash: while a profile is loaded and rows arrive, the live table is kept in a recording
// file of this run (one file per run, locked while the run lives, so no instance overwrites, offers or deletes
// another's), written on a thread of its own. A normal end removes it; a file left by an earlier run is offered
// at the next start, and once opened it stays on disk until its rows are saved or discarded.
class SessionKeeper {
 public:
  explicit SessionKeeper(Core& core) : core_(core) {}
  // Finishes a write in progress; the locks go with the process.
  ~SessionKeeper();
  SessionKeeper(const SessionKeeper&) = delete;
  SessionKeeper& operator=(const SessionKeeper&) = delete;

  // Keeps this run's session in `folder`, in a file named after `runStamp` (the run's start, sortable), and
  // locks it for the life of the run. A name another running instance holds gets a number after the stamp.
  void keepSessionsIn(const std::string& folder, const std::string& runStamp);
  // Every 30 s: hands the live table over to be written when rows have arrived since the last time; the window's
  // thread only adds the rows that are new to the text it keeps. A failure of an earlier write is logged once.
  void TimerRecoveryTimer();
  // Waits until what was handed over has reached the disk (or failed), and logs a failure.
  void waitForWrites();
  // How the session file is written, from the next keepSessionsIn on (tests: a slow or a failing disk).
  void setWriteFunction(BackgroundFileWriter::WriteFunction write) { writeFunction_ = std::move(write); }

  // Looks for a session an earlier run left behind that no running instance holds, the newest first: logs it
  // and offers it. It stays locked by this run while it is on offer.
  void offerUnsavedSession();
  // The offered session has been loaded into the live table: it stays on disk, locked by this run, until its
  // rows are saved or discarded. The next one left behind, if any, is offered.
  void unsavedSessionOpened();
  // The user does not want the offered session: it is deleted and the next one, if any, offered.
  void discardUnsavedSession();

  // The program's end. With `keepUnsaved` (it ends without asking the user, as on a signal) unsaved live rows
  // are written now and this run's file stays, to be offered at the next start; its path is returned. Otherwise
  // this run's file goes. Sessions opened in this run stay unless their rows were saved or discarded.
  std::string endSession(bool keepUnsaved);

 private:
  void handOver();
  void reportWrites();
  void release(const std::string& session);

  Core& core_;
  std::unique_ptr<FileLock> ownLock_;
  std::unique_ptr<BackgroundFileWriter> writer_;
  BackgroundFileWriter::WriteFunction writeFunction_;
  GrowingRecording text_;
  uint64_t reportedWrites_ = 0;                            // the writes whose outcome has been looked at
  std::map<std::string, std::unique_ptr<FileLock>> held_;  // earlier runs' sessions on offer or opened
};

// The lock file of a session file: the same name with ".lock" for ".data".
std::string sessionLockFile(const std::string& session);

}  // namespace varmex
