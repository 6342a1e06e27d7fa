#include "link/LinkControl.h"

#include <algorithm>

#include "core/Log.h"
#include "i18n/Language.h"
#include "i18n/Rows.h"
#include "link/AdapterSelfTest.h"
#include "link/PortNames.h"

namespace varmex {

void updatePortButton(Core& core) {
  ShellState& s = core.state.shell;
  const bool open = core.port.Connected();
  const int image = open ? Image::PortButtonOpen : Image::PortButtonClosed;
  const int row = open ? Row::CaptionClose : Row::CaptionOpen;
  if (open) core.state.link.portLost = false;  // whoever reopened it, a later loss is news again
  if (s.portButtonImage == image && s.portButtonCaptionRow == row) return;
  s.portButtonImage = image;
  s.portButtonCaptionRow = row;
  core.view.portButtonChanged();
}

void connect_btnOpenCloseClick(Core& core) {
  if (core.port.Connected()) {
    core.port.Close();
    return;
  }
  core.port.Open();
  core.state.link.portLost = false;
}

void connect_btnSetupClick(Core& core) {
  auto& list = core.state.link.portList;
  const std::string name = core.port.portName();
  // The entry the user just chose stays selected: a listed port keeps its place, a new one goes last.
  const auto listed = [&](const std::string& entry) { return samePort(entry, name); };
  if (!name.empty() && std::find_if(list.begin(), list.end(), listed) == list.end()) list.push_back(name);
}

void portFailed(Core& core, const std::string& reason) {
  if (core.port.Connected()) core.port.Close();
  // No echo can come from a vanished adapter; left running, the test would swallow the next port's bytes.
  if (core.state.link.FCheckAdapterFlag) endAdapterSelfTest(core);
  if (core.state.link.portLost) return;
  core.state.link.portLost = true;
  const std::string text = translate(core.state, Row::DeviceLost) + ": " + core.port.portName() + " (" + reason + ")";
  trayNotice(core, NoticeKind::Error, translate(core.state, Row::Error), text, true);
}

}  // namespace varmex
