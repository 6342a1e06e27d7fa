/*
 * Keeps the information panel's lines in the shared state and tells the view of each change, sends
 * tray notices, and sets the Rx/Tx indicator images that Timer1 later returns to idle.
 */
#include "core/Log.h"

namespace varmex {

void addInfo(Core& core, const std::string& mess) {
  addPlainInfoLine(core, mess.empty() ? std::string() : core.view.timeText() + "  " + mess);
}

void addPlainInfoLine(Core& core, const std::string& line) {
  core.state.shell.Memo2.push_back(line);
  core.view.infoLineAppended(line);
}

namespace {

void setLastInfoLine(Core& core, const std::string& text, bool append) {
  auto& memo = core.state.shell.Memo2;
  // With no lines yet, append and replace both add the text as the first line, and the view hears
  // of it as an appended line.
  if (memo.empty()) {
    memo.push_back(text);
    core.view.infoLineAppended(text);
    return;
  }
  if (append)
    memo.back() += text;
  else
    memo.back() = text;
  core.view.infoLastLineChanged(memo.back());
}

}  // namespace

void appendToLastInfoLine(Core& core, const std::string& text) { setLastInfoLine(core, text, true); }

void replaceLastInfoLine(Core& core, const std::string& text) { setLastInfoLine(core, text, false); }

void trayNotice(Core& core, NoticeKind kind, const std::string& title, const std::string& text, bool log) {
  core.view.trayNotice(kind, title, text);
  if (log) addInfo(core, text);
}

void showTransmit(Core& core) {
  core.state.shell.txImage = Image::FrameWritten;
  core.view.indicatorsChanged();
}

void showReceive(Core& core) {
  core.state.shell.rxImage = Image::BytesReceived;
  core.view.indicatorsChanged();
}

void Timer1Timer(Core& core) {
  ShellState& s = core.state.shell;
  // With the port open and the unit silent for 6 s, Rx shows PortClosed and Tx shows PortIdle.
  const int image = core.port.Connected() ? Image::PortIdle : Image::PortClosed;
  // A silent unit leaves Rx gray while the port is open.
  const int rxImage = core.state.silence.silentSeconds > 0 ? Image::PortClosed : image;
  // Skips the view update when both images already match, which is the case on each tick while
  // nothing is sent or received.
  if (s.rxImage == rxImage && s.txImage == image) return;
  s.rxImage = rxImage;
  s.txImage = image;
  core.view.indicatorsChanged();
}

}  // namespace varmex
