#include "control/Recovery.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/FilePaths.h"
#include "core/Log.h"
#include "core/SystemFiles.h"
#include "i18n/AppTexts.h"
#include "recording/RecordingFormat.h"
#include "shell/ProgramCaption.h"

namespace varmex {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "unsaved-session-";
constexpr std::string_view kSuffix = ".data";
constexpr std::string_view kLockSuffix = ".lock";

bool isSessionFile(const fs::path& path, std::string_view suffix = kSuffix) {
  const std::string name = textOf(path.filename());
  return name.size() > kPrefix.size() + suffix.size() && name.starts_with(kPrefix) && name.ends_with(suffix);
}

std::vector<std::string> lastRow(const TextGrid& table) {
  std::vector<std::string> row;
  const int r = table.rowCount() - 1;
  for (int c = 1; c < table.colCount(); ++c) row.push_back(table.cell(c, r));
  return row;
}

std::string text(const Core& core, AppText id) { return appText(core.state.shell.LangIndex, id); }

bool exists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(pathOf(path), ec);
}

}  // namespace

std::string sessionLockFile(const std::string& session) {
  std::string lock = session;
  if (lock.ends_with(kSuffix)) lock.resize(lock.size() - kSuffix.size());
  return lock + std::string(kLockSuffix);
}

SessionKeeper::~SessionKeeper() { writer_.reset(); }

void SessionKeeper::keepSessionsIn(const std::string& folder, const std::string& runStamp) {
  RecordingState& r = core_.state.recording;
  writer_.reset();
  if (ownLock_) ownLock_->removeFile();
  ownLock_.reset();
  text_ = GrowingRecording();
  reportedWrites_ = 0;
  r.recoveryFolder = folder;
  r.keptRows = 0;
  r.keptLastRow.clear();
  r.recoveryError.clear();
  // Two instances started in the same millisecond would share a name: the second takes the next number.
  for (int n = 1; n <= 100; ++n) {
    const std::string stamp = n == 1 ? runStamp : runStamp + "-" + std::to_string(n);
    r.recoveryFile = pathIn(folder, std::string(kPrefix) + stamp + std::string(kSuffix));
    std::string error;
    ownLock_ = FileLock::tryTake(sessionLockFile(r.recoveryFile), &error);
    // Held by another instance: try the next name. Not possible at all (no such folder): the writes will say why.
    if (ownLock_ || !error.empty()) break;
  }
  writer_ = std::make_unique<BackgroundFileWriter>(r.recoveryFile, writeFunction_);
}

void SessionKeeper::TimerRecoveryTimer() {
  reportWrites();
  const State& s = core_.state;
  // Rows arrive only through a profile's handlers; a loaded recording has none and is a file already.
  if (!writer_ || s.profile.handlers.empty()) return;
  const TextGrid& table = s.grids.StringGrid1;
  if (table.rowCount() <= 2) return;  // row 1 stays empty: every frame starts a row of its own
  if (table.rowCount() == s.recording.keptRows && lastRow(table) == s.recording.keptLastRow) return;
  handOver();
}

void SessionKeeper::handOver() {
  State& s = core_.state;
  const TextGrid& table = s.grids.StringGrid1;
  writer_->write(text_.snapshot(" " + s.selection.ProfileName, versionText(s.device.DeviceVersion), kProgramCaption,
                                table, s.grids.liveTableGeneration));
  s.recording.keptRows = table.rowCount();
  s.recording.keptLastRow = lastRow(table);
}

void SessionKeeper::waitForWrites() {
  if (!writer_) return;
  writer_->flush();
  reportWrites();
}

void SessionKeeper::reportWrites() {
  if (!writer_) return;
  const BackgroundFileWriter::Outcome outcome = writer_->outcome();
  if (outcome.ended == reportedWrites_) return;
  reportedWrites_ = outcome.ended;
  RecordingState& r = core_.state.recording;
  if (outcome.error.empty()) {
    r.recoveryError.clear();
    return;
  }
  if (outcome.error == r.recoveryError) return;  // said once is enough; it is tried again every time
  r.recoveryError = outcome.error;
  addInfo(core_, text(core_, AppText::UnsavedSessionNotKept) + outcome.error);
}

void SessionKeeper::offerUnsavedSession() {
  RecordingState& r = core_.state.recording;
  if (!r.offeredSession.empty()) release(r.offeredSession);
  r.offeredSession.clear();
  std::vector<std::string> found, locks;
  std::error_code ec;
  if (!r.recoveryFolder.empty())
    for (const fs::directory_entry& entry : fs::directory_iterator(pathOf(r.recoveryFolder), ec)) {
      const std::string path = textOf(entry.path());
      if (isSessionFile(entry.path()) && entry.is_regular_file(ec) && path != r.recoveryFile && !held_.contains(path))
        found.push_back(path);
      if (isSessionFile(entry.path(), kLockSuffix)) locks.push_back(path);
    }
  // A run that crashed before it kept any rows leaves only its lock file: it goes once nobody holds it.
  for (const std::string& lockFile : locks) {
    const std::string session = lockFile.substr(0, lockFile.size() - kLockSuffix.size()) + std::string(kSuffix);
    if (exists(session) || session == r.recoveryFile) continue;
    if (auto lock = FileLock::tryTake(lockFile)) lock->removeFile();
  }
  // The names carry the runs' start times: the greatest is the newest.
  std::sort(found.rbegin(), found.rend());
  for (const std::string& session : found) {
    auto lock = FileLock::tryTake(sessionLockFile(session));
    if (!lock) continue;  // its run is still going (another instance), or another instance offers it
    // Taken just as its run ended normally and removed it: nothing is left to offer.
    if (!exists(session)) {
      lock->removeFile();
      continue;
    }
    held_[session] = std::move(lock);
    r.offeredSession = session;
    break;
  }
  if (!r.offeredSession.empty()) addInfo(core_, text(core_, AppText::UnsavedSessionFound) + r.offeredSession);
  core_.view.unsavedSessionChanged();
}

void SessionKeeper::unsavedSessionOpened() {
  State& s = core_.state;
  RecordingState& r = s.recording;
  if (r.offeredSession.empty()) return;
  if (r.loaded && r.loaded->tableGeneration == s.grids.liveTableGeneration) r.loaded->sessionFile = r.offeredSession;
  r.offeredSession.clear();  // still held: it is the table's now
  offerUnsavedSession();
}

void SessionKeeper::discardUnsavedSession() {
  RecordingState& r = core_.state.recording;
  if (r.offeredSession.empty()) return;
  std::error_code ec;
  fs::remove(pathOf(r.offeredSession), ec);
  if (ec) {
    core_.view.messageBox(NoticeKind::Error, r.offeredSession + ": " + systemfiles::errorText(ec));
    return;
  }
  addInfo(core_, text(core_, AppText::UnsavedSessionDiscarded) + r.offeredSession);
  offerUnsavedSession();
}

void SessionKeeper::release(const std::string& session) {
  const auto it = held_.find(session);
  if (it == held_.end()) return;
  if (!exists(session)) it->second->removeFile();
  held_.erase(it);
}

std::string SessionKeeper::endSession(bool keepUnsaved) {
  State& s = core_.state;
  RecordingState& r = s.recording;
  std::string kept;
  if (writer_) {
    const bool liveRowsUnsaved = s.grids.unsavedRows > 0 && !s.profile.handlers.empty();
    if (keepUnsaved && liveRowsUnsaved) {
      if (s.grids.StringGrid1.rowCount() != r.keptRows || lastRow(s.grids.StringGrid1) != r.keptLastRow) handOver();
      writer_->flush();
      if (writer_->outcome().error.empty() && exists(r.recoveryFile)) kept = r.recoveryFile;
    }
    writer_.reset();  // a write in progress ends first
    std::error_code ec;
    if (kept.empty()) fs::remove(pathOf(r.recoveryFile), ec);
  }
  if (ownLock_) ownLock_->removeFile();
  ownLock_.reset();
  std::vector<std::string> sessions;
  for (const auto& [session, lock] : held_) sessions.push_back(session);
  for (const std::string& session : sessions) release(session);
  r.offeredSession.clear();
  return kept;
}

}  // namespace varmex
