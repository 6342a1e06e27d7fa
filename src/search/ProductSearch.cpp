#include "search/ProductSearch.h"

#include <stdexcept>
#include <typeinfo>
#ifdef __GNUG__
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#endif

#include "core/Log.h"
#include "i18n/AppTexts.h"
#include "i18n/Language.h"
#include "i18n/Rows.h"
#include "link/CommandNumbers.h"
#include "link/Senders.h"
#include "profiles/ProfileLoader.h"
#include "search/VersionRules.h"

namespace varmex {

namespace {

constexpr int kRequestsPerRate = 10;
constexpr int kConfirmations = 3;  // answers beyond the first that a custom rate needs
constexpr int kRateStep = 40;
constexpr int kLowBandFirst = 2100, kLowBandLast = 2700;
constexpr int kHighBandFirst = 9300, kHighBandLast = 9900;

// A position the rule table gives that the profile list does not reach.
class ListIndexError : public std::out_of_range {
 public:
  explicit ListIndexError(int index) : std::out_of_range("List index out of bounds (" + std::to_string(index) + ")") {}
};

std::string errorClassName(const std::exception& e) {
  std::string name = typeid(e).name();
#ifdef __GNUG__
  int status = 0;
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status),
                                                        std::free);
  if (status == 0 && readable) name = readable.get();
#endif
  // Without its namespaces, as the class is called in the code.
  const size_t colons = name.rfind("::");
  if (colons != std::string::npos) name.erase(0, colons + 2);
  if (name.starts_with("class ")) name.erase(0, 6);
  return name;
}

void endSearch(ProductSearchState& s) {
  s.SearchState = 0;
  s.SearchActive = false;
  s.SearchTries = 0;
  s.unmatchedVersion.clear();
}

// Opens the port anew at the rate to try. An answer that arrived since the last request belongs to the
// previous rate and must not count for this one.
void reopenAt(Core& core, int standardRate, int customRate) {
  Port& port = core.port;
  if (port.Connected()) port.Close();
  if (customRate == 0) port.setBaudRate(standardRate);
  port.setCustomBaudRate(customRate);
  port.Open();
  core.state.device.DeviceVersion.clear();
}

void requestVersion(Core& core) {
  ++core.state.search.SearchTries;
  sendCommand(core, Cmd::Version);
}

void standardRateStep(Core& core) {
  ProductSearchState& s = core.state.search;
  if (!core.state.device.DeviceVersion.empty()) {
    s.SearchTries = 0;
    s.SearchState = 2;
    return;
  }
  if (s.SearchTries >= kRequestsPerRate) {
    s.SearchTries = 0;
    if (s.SearchState == 0) {
      s.SearchState = 1;
    } else {
      s.SearchState = 3;
      s.SearchCustomRate = kLowBandFirst;
      s.SearchConfirmations = 0;
    }
    return;
  }
  if (s.SearchTries == 0) reopenAt(core, s.SearchState == 0 ? 2400 : 9600, 0);
  requestVersion(core);
}

void customRateStep(Core& core) {
  ProductSearchState& s = core.state.search;
  auto& version = core.state.device.DeviceVersion;
  if (!version.empty()) {
    if (s.SearchConfirmations < kConfirmations) {
      ++s.SearchConfirmations;
      version.clear();  // wait for one more answer
    } else {
      s.SearchConfirmations = 0;
      s.SearchTries = 0;
      s.SearchState = 2;
      addPlainInfoLine(core, "Custom Baudrate: " + std::to_string(core.port.customBaudRate()));
    }
    return;
  }
  if (s.SearchTries >= kRequestsPerRate) {
    const int last = s.SearchState == 3 ? kLowBandLast : kHighBandLast;
    s.SearchTries = 0;
    // Answers counted at one rate never help the next.
    s.SearchConfirmations = 0;
    if (s.SearchCustomRate < last) {
      s.SearchCustomRate += kRateStep;
    } else if (s.SearchState == 3) {
      s.SearchState = 4;
      s.SearchCustomRate = kHighBandFirst;
    } else {
      s.SearchState = -1;
    }
    return;
  }
  if (s.SearchTries == 0) reopenAt(core, 0, s.SearchCustomRate);
  requestVersion(core);
}

void versionKnownStep(Core& core) {
  State& st = core.state;
  ProductSearchState& s = st.search;
  // A profile chosen by name meanwhile is still loading (and probing): look again at the next tick.
  if (st.selection.loadInProgress) return;
  const int k = profilePositionFor(st.device.DeviceVersion, core.port.baudRate(), core.port.customBaudRate());
  if (k >= 0) {
    const auto& list = st.selection.comboboxProfiles;
    if (static_cast<size_t>(k) >= list.size()) throw ListIndexError(k);
    endSearch(s);
    core.view.searchChanged();
    SelectionState& sel = st.selection;
    sel.ProfileName = list[static_cast<size_t>(k)];
    sel.comboboxText = sel.ProfileName;
    core.view.profileListChanged();
    loadProfile(core, profilePath(core, sel.ProfileName), sel.ProfileName);
  } else {
    s.unmatchedVersion = versionText(st.device.DeviceVersion);
  }
  trayNotice(core, NoticeKind::Information, translate(st, Row::Information),
             translate(st, Row::Profile) + st.selection.ProfileName, false);
}

void searchFailed(Core& core) {
  trayNotice(core, NoticeKind::Warning, translate(core.state, Row::Warning), translate(core.state, Row::NoConnection),
             true);
  endSearch(core.state.search);
}

void step(Core& core) {
  switch (core.state.search.SearchState) {
    case 0:
    case 1:
      standardRateStep(core);
      break;
    case 3:
    case 4:
      customRateStep(core);
      break;
    case 2:
      versionKnownStep(core);
      break;
    default:
      searchFailed(core);
      break;
  }
}

}  // namespace

void startProductSearch(Core& core) {
  State& st = core.state;
  if (!core.port.Connected()) {
    try {
      core.port.Open();
    } catch (const PortError&) {
      // The first step opens the port at 2400 baud and reports it there.
    }
  }
  st.device.DeviceVersion.clear();
  st.selection.VersionRequestActive = true;
  ProductSearchState& s = st.search;
  s.SearchState = 0;
  s.SearchCustomRate = 0;
  s.SearchConfirmations = 0;
  // A search started again while one runs must open the port at 2400 baud at its first step too.
  s.SearchTries = 0;
  s.unmatchedVersion.clear();
  core.port.setCustomBaudRate(0);
  s.SearchActive = true;
  trayNotice(core, NoticeKind::Information, translate(st, Row::Information), translate(st, Row::AutoSearchSelected),
             true);
  core.view.searchChanged();
}

void productSearchStep(Core& core) {
  ProductSearchState& s = core.state.search;
  if (!s.SearchActive) return;
  if (core.loop.quitting()) {
    endSearch(s);
    return;
  }
  try {
    step(core);
  } catch (const std::exception& e) {
    State& st = core.state;
    trayNotice(core, NoticeKind::Warning, translate(st, Row::Warning), translate(st, Row::NoConnection), true);
    endSearch(s);
    st.selection.comboboxText.clear();
    core.view.profileListChanged();
    core.view.messageBox(NoticeKind::Error,
                         std::string("Ошибка: ") + e.what() + "\n" + "Класс ошибки: " + errorClassName(e));
  }
  core.view.searchChanged();
}

void stopProductSearch(Core& core) {
  State& st = core.state;
  if (!st.search.SearchActive) return;
  endSearch(st.search);
  // Nobody waits for a version any more, unless a profile chosen meanwhile is probing for it.
  if (!st.selection.loadInProgress) st.selection.VersionRequestActive = false;
  addInfo(core, appText(st.shell.LangIndex, AppText::SearchStopped));
  core.view.searchChanged();
}

}  // namespace varmex
