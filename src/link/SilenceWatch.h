#pragma once
#include "core/Core.h"

namespace varmex {

// A unit that stops answering (pulled plug, wrong line rate) would leave the last values on screen as if they
// were current. While a port is open and a profile is loaded, five seconds without a good frame are shown and
// logged, and so is the return of the frames.
constexpr int kSilenceSeconds = 5;

// A good frame has arrived from the unit.
void noteGoodFrame(Core& core);
// Called on the 100 ms tick: starts and ends the watch, counts the silent seconds. While the unit is silent its
// last stage is no longer shown.
void watchSilence(Core& core);

}  // namespace varmex
