/*
 * Handles the main window's state changes: information lines, Rx/Tx indicators, panel visibility,
 * clearing and start-up. Each function first changes core.state and then sends one core.view
 * notification, so the view reads state that is already updated.
 */
#include "shell/Shell.h"

#include "i18n/Language.h"
#include "profiles/ProfileLoader.h"

namespace varmex {

void addInfo(Core& core, const std::string& mess) {
  // An empty message becomes an empty line with no time stamp in front.
  const std::string line = mess.empty() ? std::string() : core.view.timeText() + "  " + mess;
  core.state.Memo2.push_back(line);
  core.view.infoLineAppended(line);
}

void appendToLastInfoLine(Core& core, const std::string& text) {
  auto& memo = core.state.Memo2;
  // With no lines yet, the text becomes the first line and is reported as appended, because the
  // view has no last line to change.
  if (memo.empty()) {
    memo.push_back(text);
    core.view.infoLineAppended(text);
    return;
  }
  memo.back() += text;
  core.view.infoLastLineChanged(memo.back());
}

void replaceLastInfoLine(Core& core, const std::string& text) {
  auto& memo = core.state.Memo2;
  if (memo.empty()) {
    memo.push_back(text);
    core.view.infoLineAppended(text);
    return;
  }
  memo.back() = text;
  core.view.infoLastLineChanged(text);
}

void trayNotice(Core& core, NoticeKind kind, int titleRow, const std::string& text, bool log) {
  core.view.trayNotice(kind, translate(core.state, titleRow), text);
  if (log) addInfo(core, text);
}

void showTransmit(Core& core) {
  core.state.txImage = Image::FrameWritten;
  core.view.indicatorsChanged();
}

void showReceive(Core& core) {
  core.state.rxImage = Image::BytesReceived;
  core.view.indicatorsChanged();
}

void Timer1Timer(Core& core) {
  const int image = core.port.Connected() ? Image::PortIdle : Image::PortClosed;
  // Both indicators fall back to the port image on each call, so an Rx or Tx image set by
  // showReceive or showTransmit lasts until the next call; when nothing differs, no repaint is
  // requested.
  if (core.state.rxImage == image && core.state.txImage == image) return;
  core.state.rxImage = core.state.txImage = image;
  core.view.indicatorsChanged();
}

bool panelsSizeChange(Core& core) {
  core.view.panelsChanged();
  return true;
}

void togglePanel(Core& core, int panel) {
  if (panel < 0 || panel > 3) return;
  core.state.panelVisible[panel] = !core.state.panelVisible[panel];
  panelsSizeChange(core);
}

void btnClearClick(Core& core) {
  State& s = core.state;
  s.Memo2.clear();
  core.view.infoCleared();
  // Two rows are kept; row 1 is emptied and row 0 is left as it is.
  s.StringGrid1.setRowCount(2);
  for (int c = 0; c < s.StringGrid1.colCount(); ++c) s.StringGrid1.setCell(c, 1, "");
  core.view.liveTableReset();
  // Row 0 and column 0 of the memory grid are kept; every other cell is emptied.
  for (int r = 1; r < s.StringGrid2.rowCount(); ++r)
    for (int c = 1; c < s.StringGrid2.colCount(); ++c) s.StringGrid2.setCell(c, r, "");
  core.view.memoryGridChanged();
  for (auto& series : s.ChartSeries) series.clear();
  core.view.chartCleared();
  for (size_t i = 0; i < s.ColumnPlotted.size(); ++i) s.ColumnPlotted[i] = false;
  // -1 in every slot leaves no grid column assigned to any series.
  s.SeriesColumns.fill(-1);
  s.StringGrid3.clear();
  core.view.parameterListChanged();
}

void FormCreate(Core& core, bool russianLocale) {
  State& s = core.state;
  s.RxCountdown = 0;
  s.FCheckAdapterFlag = false;
  s.Memo2.clear();
  core.view.infoCleared();
  // The language index is 1 for a Russian locale and 0 otherwise.
  s.LangIndex = russianLocale ? 1 : 0;
  s.WorkTime = 40;
  s.WorkTimeText = "40";
  switchLanguage(core, s.LangIndex);
  // With no ports listed, the port name is left unchanged; otherwise the last port in the list is
  // chosen.
  if (!s.portList.empty()) core.port.setPortName(s.portList.back());
  s.SeriesColumns.fill(-1);
  fillProfileList(core, core.profilesDir);
  s.SetupWriteTries = 0;
}

}  // namespace varmex
