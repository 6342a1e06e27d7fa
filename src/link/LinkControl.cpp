#include "link/LinkControl.h"

#include <algorithm>

#include "i18n/Language.h"
#include "link/AdapterSelfTest.h"
#include "shell/Shell.h"

namespace varmex {

namespace {

constexpr int kRowError = 38;
constexpr int kRowNoConnection = 215;
constexpr int kRowCaptionClose = 55;
constexpr int kRowCaptionOpen = 56;

// The port button offers the opposite of the port's state.
void updatePortButton(Core& core) {
  State& s = core.state;
  const bool open = core.port.Connected();
  const int image = open ? Image::PortButtonOpen : Image::PortButtonClosed;
  const int row = open ? kRowCaptionClose : kRowCaptionOpen;
  if (open) s.portLost = false;  // whoever reopened it, a later loss is news again
  if (s.portButtonImage == image && s.portButtonCaptionRow == row) return;
  s.portButtonImage = image;
  s.portButtonCaptionRow = row;
  core.view.portButtonChanged();
}

}  // namespace

void connect_btnOpenCloseClick(Core& core) {
  if (core.port.Connected()) {
    core.port.Close();
    return;
  }
  core.port.Open();
  core.state.portLost = false;
}

void connect_btnSetupClick(Core& core) {
  auto& list = core.state.portList;
  const std::string name = core.port.portName();
  // The entry the user just chose stays selected: a listed port keeps its place, a new one goes last.
  if (!name.empty() && std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
  core.view.portListChanged();
}

void Timer5Timer(Core& core) {
  core.timers.Timer5->start();
  updatePortButton(core);
}

void portFailed(Core& core, const std::string& reason) {
  if (core.port.Connected()) core.port.Close();
  // No echo can come from a vanished adapter; left running, the test would swallow the next port's bytes.
  if (core.state.FCheckAdapterFlag) endAdapterSelfTest(core);
  if (core.state.portLost) return;
  core.state.portLost = true;
  const std::string text =
      translate(core.state, kRowNoConnection) + ": " + core.port.portName() + " (" + reason + ")";
  trayNotice(core, NoticeKind::Error, kRowError, text, true);
}

}  // namespace varmex
