#include "profiles/ProfileLoader.h"

#include <cstdio>

#include "core/Log.h"
#include "i18n/Language.h"
#include "i18n/Rows.h"
#include "link/CommandNumbers.h"
#include "link/FrameCodec.h"
#include "link/Senders.h"
#include "profiles/ProfileRecords.h"
#include "profiles/ProfileSurface.h"

namespace varmex {

namespace {

constexpr int kProbeTries = 4;
constexpr int kProbeWaitMs = 1000;

// Marks a load as running for exactly as long as it runs, whichever way it ends.
class LoadGuard {
 public:
  explicit LoadGuard(SelectionState& s) : s_(s) { s_.loadInProgress = true; }
  ~LoadGuard() { s_.loadInProgress = false; }
  LoadGuard(const LoadGuard&) = delete;
  LoadGuard& operator=(const LoadGuard&) = delete;

 private:
  SelectionState& s_;
};

// Tells the window the status bar may have changed when a load ends, also by an exception.
class StatusOnExit {
 public:
  explicit StatusOnExit(Core& core) : core_(core) {}
  ~StatusOnExit() { core_.view.statusTextChanged(); }
  StatusOnExit(const StatusOnExit&) = delete;
  StatusOnExit& operator=(const StatusOnExit&) = delete;

 private:
  Core& core_;
};

std::string hex2(int v) {
  char buf[4];
  std::snprintf(buf, sizeof buf, "%02X", v & 0xFF);
  return buf;
}

// Pass one: the line rate and the profile version.
void readLineSettings(Core& core, const ProfileText& profile) {
  for (const ProfileRecord& r : scanRecords(profile, "0123V")) {
    if (r.tag == 'V') {
      core.state.selection.ProfileVersionText = r.fields[0].text;
    } else if (r.tag == '0') {
      const int32_t rate = decodeRate(profile, r);
      if (isProfileRate(rate) && core.port.customBaudRate() == 0) core.port.setBaudRate(rate);
    }
  }
}

void openQuietly(Port& port) {
  if (port.Connected()) return;
  try {
    port.Open();
  } catch (const PortError&) {
    // The probe's first write reports a port that stayed closed.
  }
}

// Asks the unit for its version; the interpreter fills DeviceVersion while the waits process received frames.
// Stops as soon as the program is ending. True when the unit answered in time.
bool probeVersion(Core& core) {
  State& s = core.state;
  auto& version = s.device.DeviceVersion;
  s.selection.VersionRequestActive = true;
  version.clear();
  const Bytes probe = buildCommandFrame(kOwnSender, Cmd::Version, {});
  int tries = 0;
  for (; tries < kProbeTries && version.empty(); ++tries) {
    writeFrame(core, probe);
    core.loop.wait(kProbeWaitMs);
    if (core.loop.quitting()) return false;
    core.loop.processEvents();
  }
  if (tries < kProbeTries) return true;
  addInfo(core, translate(s, Row::NoConnection));
  if (!version.empty()) addInfo(core, translate(s, Row::Version) + versionText(version));
  version = {0, 0, 0, 0};
  return false;
}

// Pass two: the compatible-version patterns. True when one of them matches `version`, or the profile has none.
bool versionFits(const ProfileText& profile, const std::vector<int>& version) {
  bool patterns = false;
  for (const ProfileRecord& r : scanRecords(profile, "0123")) {
    if (r.tag != '2') continue;
    if (versionMatches(r.fields[0].text, version)) return true;
    patterns = true;
  }
  return !patterns;
}

void reportBrokenProfile(Core& core, const ProfileError& e) {
  addInfo(core, e.what());
  core.view.messageBox(NoticeKind::Error, e.what());
}

}  // namespace

void resetLiveTable(Core& core) {
  core.state.grids.StringGrid1 = TextGrid(2, 1);
  core.state.grids.liveColumnWidths.clear();
  core.state.grids.liveTableReplaced();
  core.view.liveTableReset();
}

void resetMemoryGrid(Core& core) {
  TextGrid& g = core.state.grids.StringGrid2;
  g = TextGrid(21, 17);
  for (int c = 1; c <= 16; ++c) g.setCell(c, 0, hex2(c - 1));
  for (int r = 1; r <= 20; ++r) g.setCell(0, r, hex2(r - 1));
  core.view.memoryGridChanged();
}

void clearForm(Core& core) {
  core.state.profile = ProfileTables{};
  core.state.formulaFaults = FormulaFaultsState{};
}

void loadProfile(Core& core, const std::string& path, const std::string& name) {
  if (core.state.selection.loadInProgress) return;
  ProfileText profile;
  if (!path.empty() && !readProfileFile(path, profile)) {
    core.view.panelsChanged();  // as panelsSizeChange: the window lays its panels out again
    core.state.selection.incompleteProfile = name;
    core.view.statusTextChanged();
    throw ProfileError("Cannot read the profile file " + path);
  }
  loadProfileText(core, profile, name);
}

void loadProfileText(Core& core, const ProfileText& profile, const std::string& name) {
  State& s = core.state;
  if (s.selection.loadInProgress) return;
  // A report reading the black box is about the unit the last profile was loaded for: it stops with what it
  // has read (the load closes the port and may change its rate under it).
  if (s.reports.building) s.reports.stopRequested = true;
  const LoadGuard guard(s.selection);
  core.view.panelsChanged();  // as panelsSizeChange: the window lays its panels out again
  if (profile.text.empty()) return;
  // Until the load has run to its end, the status bar says the profile is incomplete, whichever way it stops.
  s.selection.incompleteProfile = name;
  s.selection.wrongVersionProfile.clear();
  const StatusOnExit status(core);

  resetLiveTable(core);
  resetMemoryGrid(core);
  // The chart lines drew columns of the table just replaced.
  s.chart.releaseLines();
  core.view.chartCleared();
  core.view.parameterListChanged();
  clearForm(core);
  resetProfileGroups(s.surface);
  core.view.profileGroupsChanged();
  addInfo(core, translate(s, Row::Profile) + name);
  if (core.port.Connected()) core.port.Close();

  SurfaceBuilder builder(core, profile);
  try {
    readLineSettings(core, profile);
    openQuietly(core.port);
    const bool answered = probeVersion(core);
    if (core.loop.quitting()) {
      // The program is ending: nobody would see the rest of the load.
      s.selection.VersionRequestActive = false;
      return;
    }
    clearForm(core);
    addInfo(core, translate(s, Row::Version) + versionText(s.device.DeviceVersion));
    // A unit that answered with a version the profile is not made for: the profile still loads (its buttons may
    // be what the engineer needs), but the log and the status bar say so until another profile is chosen.
    if (answered && !versionFits(profile, s.device.DeviceVersion)) {
      addInfo(core, translate(s, Row::WrongVersion));
      s.selection.wrongVersionProfile = name;
    }
    s.selection.VersionRequestActive = false;
    s.surface.fixedGroupsVisible = fixedGroupsShown(s.device.DeviceVersion);
    for (const ProfileRecord& r : scanRecords(profile, SurfaceBuilder::kTags)) builder.apply(r);
    s.selection.incompleteProfile.clear();
  } catch (const ProfileError& e) {
    reportBrokenProfile(core, e);
  }
  // The window marks the header of column XAxisColumn + 1 when it redraws the table.
  core.view.liveTableReset();
  core.view.profileGroupsChanged();
}

}  // namespace varmex
