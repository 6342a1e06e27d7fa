#include "control/Ticks.h"

#include "core/Log.h"
#include "i18n/AppTexts.h"
#include "link/LinkControl.h"
#include "link/SilenceWatch.h"
#include "search/ProductSearch.h"
#include "settings/SettingsWrite.h"

namespace varmex {

namespace {

void logFaultCode(Core& core, int code) {
  const State& s = core.state;
  std::string text;
  for (const Fault& fault : s.profile.faults)
    if (fault.code == code) text = fault.text;
  const int language = s.shell.LangIndex;
  addInfo(core, text.empty() ? appText(language, AppText::FaultCodeOnly, {std::to_string(code)})
                             : appText(language, AppText::FaultWithText, {std::to_string(code), text}));
}

}  // namespace

void Timer5Timer(Core& core, TMathParser& parser) {
  core.timers.Timer5->start();
  updatePortButton(core);
  watchSilence(core);
  watchSettingsAnswer(core, parser);
  productSearchStep(core);
}

void Timer7Timer(Core& core) {
  core.timers.Timer7->stop();
  SurfaceState& s = core.state.surface;
  s.malfunctionsCaption = s.FaultCaptionText;
  s.malfunctionsHint = s.FaultHintText;
  // A changed code gets one line in the log, so a fault is seen, and kept, without hovering over the group.
  // The first report of "no fault" is no news.
  if (s.faultCode != s.malfunctionsCode) {
    if (s.malfunctionsCode >= 0 || s.faultCode != 0) logFaultCode(core, s.faultCode);
    s.malfunctionsCode = s.faultCode;
  }
  core.view.faultCaptionChanged();
}

}  // namespace varmex
