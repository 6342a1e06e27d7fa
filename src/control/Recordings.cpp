// Saving the live table to a recording file and loading one back for viewing.
#include "control/Recordings.h"

#include "charts/ChartLines.h"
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

std::string recordingOfLiveTable(const Core& core) {
  const State& s = core.state;
  return formatRecording(" " + s.selection.ProfileName, versionText(s.device.DeviceVersion), kProgramCaption,
                         s.grids.StringGrid1);
}

std::string csvOfLiveTable(const Core& core) { return csvOfTable(core.state.grids.StringGrid1); }

void recordingSaved(Core& core, const std::string& path) {
  addInfo(core, translate(core.state, Row::DataSaved) + path);
}

void recordingSaveFailed(Core& core, const std::string& message) {
  core.view.messageBox(NoticeKind::Error, appText(core.state.shell.LangIndex, AppText::RecordingNotSaved) + message);
}

void recordingLoadFailed(Core& core, const std::string& message) {
  core.view.messageBox(NoticeKind::Error, appText(core.state.shell.LangIndex, AppText::RecordingNotLoaded) + message);
}

bool loadRecording(Core& core, Recording recording, const std::string& path) {
  State& s = core.state;
  if (s.selection.loadInProgress) return false;
  addInfo(core, "");
  addInfo(core, translate(s, Row::DataLoaded) + path);
  addInfo(core, translate(s, Row::ProfileName) + recording.profileField);
  addInfo(core, translate(s, Row::DeviceVersion) + recording.versionField);
  addInfo(core, translate(s, Row::FirmwareVersion) + recording.programField);

  resetMemoryGrid(core);
  releaseChartLines(core);  // they drew the columns of the table being replaced
  clearForm(core);
  if (core.port.Connected()) core.port.Close();
  updatePortButton(core);

  s.grids.StringGrid1 = std::move(recording.table);
  const TextGrid& table = s.grids.StringGrid1;
  auto& widths = s.grids.liveColumnWidths;
  widths.assign(static_cast<size_t>(table.colCount()), 0);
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
