#include "control/Recovery.h"

#include <algorithm>
#include <filesystem>

#include "control/Recordings.h"
#include "core/AtomicFile.h"
#include "core/FilePaths.h"
#include "core/SystemFiles.h"
#include "core/Log.h"
#include "i18n/AppTexts.h"

namespace varmex {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "unsaved-session-";
constexpr std::string_view kSuffix = ".data";

bool isSessionFile(const fs::path& path) {
  const std::string name = textOf(path.filename());
  return name.size() > kPrefix.size() + kSuffix.size() && name.starts_with(kPrefix) && name.ends_with(kSuffix);
}

std::vector<std::string> lastRow(const TextGrid& table) {
  std::vector<std::string> row;
  const int r = table.rowCount() - 1;
  for (int c = 1; c < table.colCount(); ++c) row.push_back(table.cell(c, r));
  return row;
}

std::string text(const Core& core, AppText id) { return appText(core.state.shell.LangIndex, id); }

}  // namespace

void keepSessionsIn(Core& core, const std::string& folder, const std::string& runStamp) {
  RecordingState& r = core.state.recording;
  r.recoveryFolder = folder;
  r.recoveryFile = pathIn(folder, std::string(kPrefix) + runStamp + std::string(kSuffix));
  r.removeAtExit = {r.recoveryFile};
}

void TimerRecoveryTimer(Core& core) {
  State& s = core.state;
  RecordingState& r = s.recording;
  // Rows arrive only through a profile's handlers; a loaded recording has none and is a file already.
  if (r.recoveryFile.empty() || s.profile.handlers.empty()) return;
  const TextGrid& table = s.grids.StringGrid1;
  if (table.rowCount() <= 2) return;  // row 1 stays empty: every frame starts a row of its own
  std::vector<std::string> last = lastRow(table);
  if (table.rowCount() == r.keptRows && last == r.keptLastRow) return;
  std::string error;
  if (writeFileAtomically(r.recoveryFile, recordingOfLiveTable(core), error)) {
    r.keptRows = table.rowCount();
    r.keptLastRow = std::move(last);
    r.recoveryError.clear();
    return;
  }
  if (error == r.recoveryError) return;  // said once is enough; it is tried again every time
  r.recoveryError = error;
  addInfo(core, text(core, AppText::UnsavedSessionNotKept) + error);
}

void offerUnsavedSession(Core& core) {
  RecordingState& r = core.state.recording;
  r.offeredSession.clear();
  std::error_code ec;
  if (!r.recoveryFolder.empty()) {
    for (const fs::directory_entry& entry : fs::directory_iterator(pathOf(r.recoveryFolder), ec)) {
      const std::string path = textOf(entry.path());
      if (!isSessionFile(entry.path()) || !entry.is_regular_file(ec)) continue;
      if (std::find(r.removeAtExit.begin(), r.removeAtExit.end(), path) != r.removeAtExit.end()) continue;
      // The names carry the runs' start times: the greatest is the newest.
      if (path > r.offeredSession) r.offeredSession = path;
    }
  }
  if (!r.offeredSession.empty()) addInfo(core, text(core, AppText::UnsavedSessionFound) + r.offeredSession);
  core.view.unsavedSessionChanged();
}

void unsavedSessionOpened(Core& core) {
  RecordingState& r = core.state.recording;
  if (r.offeredSession.empty()) return;
  r.removeAtExit.push_back(r.offeredSession);
  offerUnsavedSession(core);
}

void discardUnsavedSession(Core& core) {
  RecordingState& r = core.state.recording;
  if (r.offeredSession.empty()) return;
  std::error_code ec;
  fs::remove(pathOf(r.offeredSession), ec);
  if (ec) {
    core.view.messageBox(NoticeKind::Error, r.offeredSession + ": " + systemfiles::errorText(ec));
    return;
  }
  addInfo(core, text(core, AppText::UnsavedSessionDiscarded) + r.offeredSession);
  offerUnsavedSession(core);
}

void endSession(Core& core) {
  RecordingState& r = core.state.recording;
  std::error_code ec;
  for (const std::string& path : r.removeAtExit) fs::remove(pathOf(path), ec);
  r.removeAtExit.clear();
}

}  // namespace varmex
