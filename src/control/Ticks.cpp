#include "control/Ticks.h"

#include "link/LinkControl.h"
#include "search/ProductSearch.h"
#include "settings/SettingsWrite.h"

namespace varmex {

void Timer5Timer(Core& core, TMathParser& parser) {
  core.timers.Timer5->start();
  updatePortButton(core);
  watchSettingsAnswer(core, parser);
  productSearchStep(core);
}

void Timer7Timer(Core& core) {
  core.timers.Timer7->stop();
  SurfaceState& s = core.state.surface;
  s.malfunctionsCaption = s.FaultCaptionText;
  s.malfunctionsHint = s.FaultHintText;
  core.view.faultCaptionChanged();
}

}  // namespace varmex
