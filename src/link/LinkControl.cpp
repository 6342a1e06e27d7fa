#include "link/LinkControl.h"

#include <algorithm>

#include "core/Log.h"
#include "i18n/Language.h"
#include "i18n/Rows.h"
#include "link/AdapterSelfTest.h"
#include "link/PortNames.h"
#include "link/StatusLine.h"

namespace varmex {

namespace {

// The port is open again: a device lost before is no longer shown as lost.
void portFound(Core& core) {
  if (!core.state.link.portLost) return;
  core.state.link.portLost = false;
  core.view.linkStateChanged();
}

}  // namespace

void updatePortButton(Core& core) {
  ShellState& s = core.state.shell;
  const bool open = core.port.Connected();
  const int image = open ? Image::PortButtonOpen : Image::PortButtonClosed;
  const int row = open ? Row::CaptionClose : Row::CaptionOpen;
  if (open) portFound(core);  // whoever reopened it, a later loss is news again
  const PortState port{core.port.portName(), open ? core.port.effectiveRate() : 0};
  if (s.portButtonImage == image && s.portButtonCaptionRow == row && s.port == port) return;
  s.portButtonImage = image;
  s.portButtonCaptionRow = row;
  s.port = port;
  core.view.portButtonChanged();
}

void connect_btnOpenCloseClick(Core& core) {
  if (core.port.Connected()) {
    core.port.Close();
    return;
  }
  core.port.Open();
  portFound(core);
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
  // The system's reason ("Resource temporarily unavailable") tells a service engineer less than what happened.
  (void)reason;
  State& s = core.state;
  s.link.portLost = true;
  s.link.lostPortName = core.port.portName();
  s.shell.statusText.clear();  // the stage the unit reported last is not where it is now
  core.view.statusTextChanged();
  core.view.linkStateChanged();
  updatePortButton(core);
  trayNotice(core, NoticeKind::Error, translate(s, Row::Error), linkTroubleText(s), true);
}

}  // namespace varmex
