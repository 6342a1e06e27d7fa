#include "link/SilenceWatch.h"

#include "core/Log.h"
#include "i18n/AppTexts.h"

namespace varmex {

namespace {

// Silence means something only where the unit is expected to talk: not during a load's version probe, a
// search switching rates, or the adapter check.
bool silenceCounts(Core& core) {
  const State& s = core.state;
  return core.port.Connected() && !s.selection.ProfileName.empty() && !s.selection.loadInProgress &&
         !s.search.SearchActive && !s.link.FCheckAdapterFlag;
}

void endSilence(Core& core) {
  SilenceState& s = core.state.silence;
  if (s.silentSeconds == 0) return;
  s.silentSeconds = 0;
  core.view.linkStateChanged();  // the Rx indicator follows on Timer1's next tick, or at the frame's receipt
}

}  // namespace

void noteGoodFrame(Core& core) {
  SilenceState& s = core.state.silence;
  const int64_t now = core.loop.nowMs();
  if (s.silentSeconds > 0) {
    const int64_t seconds = (now - s.quietSinceMs) / 1000;
    addInfo(core, appText(core.state.shell.LangIndex, AppText::DataAgainAfter, {std::to_string(seconds)}));
    endSilence(core);
  }
  s.quietSinceMs = now;
}

void watchSilence(Core& core) {
  SilenceState& s = core.state.silence;
  const int64_t now = core.loop.nowMs();
  if (!silenceCounts(core)) {
    s.watching = false;
    endSilence(core);
    return;
  }
  if (!s.watching) {
    s.watching = true;
    s.quietSinceMs = now;
    return;
  }
  const int seconds = static_cast<int>((now - s.quietSinceMs) / 1000);
  if (seconds < kSilenceSeconds || seconds == s.silentSeconds) return;
  const bool began = s.silentSeconds == 0;
  s.silentSeconds = seconds;
  if (began) {
    addInfo(core, appText(core.state.shell.LangIndex, AppText::NoDataFor, {std::to_string(seconds)}));
    Timer1Timer(core);
    // The stage the unit reported last is not where it is now.
    core.state.shell.statusText.clear();
    core.view.statusTextChanged();
  }
  core.view.linkStateChanged();
}

}  // namespace varmex
