#include "control/Ticks.h"

#include "link/LinkControl.h"

namespace varmex {

void Timer5Timer(Core& core) {
  core.timers.Timer5->start();
  updatePortButton(core);
}

void Timer7Timer(Core& core) {
  core.timers.Timer7->stop();
  SurfaceState& s = core.state.surface;
  s.malfunctionsCaption = s.FaultCaptionText;
  s.malfunctionsHint = s.FaultHintText;
  core.view.faultCaptionChanged();
}

}  // namespace varmex
