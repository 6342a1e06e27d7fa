// The commands that reach across subsystems: start-up, the language switch, the profile choice, Clear.
#include "control/Commands.h"

#include "control/ChartCommands.h"
#include "core/Log.h"
#include "i18n/Language.h"
#include "i18n/Rows.h"
#include "profiles/ProfileLoader.h"
#include "search/ProductSearch.h"

namespace varmex {

void FormCreate(Core& core, bool russianLocale) {
  State& s = core.state;
  s.link.rx.RxCountdown = 0;
  s.link.FCheckAdapterFlag = false;
  s.shell.Memo2.clear();
  core.view.infoCleared();
  s.shell.LangIndex = russianLocale ? 1 : 0;
  s.device.WorkTime = 40;
  s.device.WorkTimeText = "40";
  switchLanguage(core, s.shell.LangIndex);
  if (!s.link.portList.empty()) core.port.setPortName(s.link.portList.back());
  s.chart.SeriesColumns.fill(-1);
  fillProfileList(core, profileFolders(core));
  charFormCreate(core);
}

void switchLanguage(Core& core, int index) {
  State& s = core.state;
  if (s.selection.loadInProgress) return;
  s.shell.LangIndex = index;
  core.view.captionsChanged();
  fillProfileList(core, profileFolders(core));
  const std::string name = s.selection.ProfileName;
  if (name.empty()) return;
  // The rebuilt list still shows the profile in use.
  s.selection.comboboxText = name;
  core.view.profileListChanged();
  loadProfile(core, profilePath(core, name), name);
}

void comboboxProfilesSelect(Core& core, const std::string& text) {
  SelectionState& s = core.state.selection;
  if (s.loadInProgress) {
    // The choice is ignored: the box goes back to the profile that is loading.
    core.view.profileListChanged();
    return;
  }
  s.comboboxText = text;
  if (!s.incompleteProfile.empty() || !s.wrongVersionProfile.empty()) {
    s.incompleteProfile.clear();  // another choice: the old one's warnings go
    s.wrongVersionProfile.clear();
    core.view.statusTextChanged();
  }
  if (text == translate(core.state, Row::AutoSearch)) {
    startProductSearch(core);
    return;
  }
  if (text.empty()) return;
  s.ProfileName = text;
  core.port.setCustomBaudRate(0);  // so the profile's own rate takes effect
  loadProfile(core, profilePath(core, s.ProfileName), s.ProfileName);
}

void btnClearClick(Core& core) {
  State& s = core.state;
  s.shell.Memo2.clear();
  core.view.infoCleared();
  TextGrid& table = s.grids.StringGrid1;
  table.setRowCount(2);
  for (int c = 0; c < table.colCount(); ++c) table.setCell(c, 1, "");
  s.grids.liveTableReplaced();
  core.view.liveTableReset();
  TextGrid& memory = s.grids.StringGrid2;
  for (int r = 1; r < memory.rowCount(); ++r)
    for (int c = 1; c < memory.colCount(); ++c) memory.setCell(c, r, "");
  core.view.memoryGridChanged();
  for (ProfileColumn& column : s.profile.columns) column.plotted = false;
  s.chart.releaseLines();
  core.view.chartCleared();
  core.view.parameterListChanged();
  core.view.chartLookChanged();
}

}  // namespace varmex
