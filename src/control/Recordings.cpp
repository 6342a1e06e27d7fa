// Saving the live table to a recording file and loading one back for viewing.
#include "control/Recordings.h"

#include <algorithm>
#include <filesystem>

#include "core/FilePaths.h"
#include "core/Log.h"
#include "i18n/AppTexts.h"
#include "i18n/Language.h"
#include "i18n/Rows.h"
#include "link/LinkControl.h"
#include "profiles/ProfileLoader.h"
#include "recording/Csv.h"
#include "recording/RecordingFormat.h"
#include "shell/ProgramCaption.h"

namespace varmex {

namespace {

// The app text `id` in the current language, with `values` filled in.
std::string text(const Core& core, AppText id, std::initializer_list<std::string> values = {}) {
  return appText(core.state.shell.LangIndex, id, values);
}

// How the file was read where it was not as this program writes it.
void logHowItWasRead(Core& core, const Recording& recording) {
  if (recording.legacyCodePage)
    addInfo(core, text(core, AppText::RecordingReadInCodePage, {codePageName(*recording.legacyCodePage)}));
  if (recording.noLineEnd) addInfo(core, text(core, AppText::RecordingNoLineEnd));
  if (recording.nulPadding) addInfo(core, text(core, AppText::RecordingNulPadding));
}

}  // namespace

const LoadedRecording* shownRecording(const State& state) {
  const auto& loaded = state.recording.loaded;
  // loadRecording stores the generation set just after the table was replaced. Once the live
  // table's generation differs, the recording is no longer shown, though `loaded` still holds it.
  return loaded && loaded->tableGeneration == state.grids.liveTableGeneration ? &*loaded : nullptr;
}

std::string recordingOfLiveTable(const Core& core) {
  const State& s = core.state;
  if (const LoadedRecording* loaded = shownRecording(s))
    return formatRecording(loaded->profileField, loaded->versionField, loaded->programField, s.grids.StringGrid1);
  // Live rows carry the profile name after a space, the device version as text and the program's
  // caption.
  return formatRecording(" " + s.selection.ProfileName, versionText(s.device.DeviceVersion), kProgramCaption,
                         s.grids.StringGrid1);
}

std::string csvOfLiveTable(const Core& core) { return csvOfTable(core.state.grids.StringGrid1); }

TableMark tableMark(const State& state) { return {state.grids.liveTableGeneration, state.grids.unsavedRows}; }

bool hasUnsavedRows(const State& state) { return state.grids.unsavedRows > 0; }

void recordingSaved(Core& core, const std::string& path, TableMark saved) {
  State& s = core.state;
  addInfo(core, translate(s, Row::DataSaved) + path);
  // A different generation means the table was replaced after the save began, so its unsaved count
  // belongs to another table and stays as it is.
  if (saved.generation != s.grids.liveTableGeneration) return;  // the table saved is gone already
  // For example, 5 rows were unsaved at the mark and 8 are now, so 3 stay unsaved. If the count
  // was reset meanwhile, it stays at 0 rather than going negative.
  s.grids.unsavedRows = std::max(0, s.grids.unsavedRows - saved.unsavedRows);
  auto& loaded = s.recording.loaded;
  // The earlier run's session file is only deleted while its recording is still the table shown.
  if (shownRecording(s) && !loaded->sessionFile.empty()) {
    std::error_code ignored;
    std::filesystem::remove(pathOf(loaded->sessionFile), ignored);
    loaded->sessionFile.clear();
  }
}

void discardUnsavedRows(Core& core) {
  State& s = core.state;
  s.grids.unsavedRows = 0;
  auto& loaded = s.recording.loaded;
  if (!shownRecording(s) || loaded->sessionFile.empty()) return;
  std::error_code ec;
  std::filesystem::remove(pathOf(loaded->sessionFile), ec);
  // The log line is written only if the removal succeeded. The name is cleared either way, so the
  // file is not tried again.
  if (!ec) addInfo(core, text(core, AppText::UnsavedSessionDiscarded) + loaded->sessionFile);
  loaded->sessionFile.clear();
}

void recordingSaveFailed(Core& core, const std::string& message) {
  core.view.messageBox(NoticeKind::Error, text(core, AppText::RecordingNotSaved) + message);
}

void recordingLoadFailed(Core& core, const std::string& message) {
  core.view.messageBox(NoticeKind::Error, text(core, AppText::RecordingNotLoaded) + message);
}

bool loadRecording(Core& core, Recording recording, const std::string& path, const std::string& name,
                   RecordingOrigin origin) {
  State& s = core.state;
  // Refused before any log line or state change, so a false return leaves everything as it was.
  if (s.selection.loadInProgress) return false;
  addInfo(core, "");
  addInfo(core, translate(s, Row::DataLoaded) + path);
  addInfo(core, translate(s, Row::ProfileName) + recording.profileField);
  addInfo(core, translate(s, Row::DeviceVersion) + recording.versionField);
  addInfo(core, translate(s, Row::FirmwareVersion) + recording.programField);
  logHowItWasRead(core, recording);

  resetMemoryGrid(core);
  clearForm(core);
  // The port is closed and the form emptied before the table is swapped, so live data stops before
  // the recording takes its place.
  if (core.port.Connected()) core.port.Close();
  updatePortButton(core);

  s.grids.StringGrid1 = std::move(recording.table);
  s.grids.liveTableReplaced();
  const TextGrid& table = s.grids.StringGrid1;
  // An earlier run's session is no file of the user's yet: its rows count as unsaved.
  if (origin == RecordingOrigin::UnsavedSession) s.grids.unsavedRows = csvDataRows(table);
  // No session file yet, and the generation that liveTableReplaced just set ties this recording to
  // this table.
  s.recording.loaded = LoadedRecording{
      std::move(recording.profileField), std::move(recording.versionField), std::move(recording.programField), name, {},
      s.grids.liveTableGeneration};
  auto& widths = s.grids.liveColumnWidths;
  // One width per table column, all 0. Only columns 1..nameCells get a width from their name; the
  // rest stay 0.
  widths.assign(static_cast<size_t>(table.colCount()), 0);
  // nameCells is a separate field of the recording, so it is still readable after its table was
  // moved out.
  for (int c = 1; c <= recording.nameCells; ++c) {
    ProfileColumn column;
    column.name = table.cell(c, 0);
    widths[static_cast<size_t>(c)] = recordingColumnWidth(column.name);
    s.profile.columns.push_back(std::move(column));
  }
  core.view.liveTableReset();
  return true;
}

}  // namespace varmex
