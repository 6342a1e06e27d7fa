#pragma once
#include "core/Core.h"

namespace varmex {

// The 100 ms tick: the port button's state (and, as they come, the settings page and the product search).
void Timer5Timer(Core& core);
// Shows the fault code and its description on the Malfunctions group.
void Timer7Timer(Core& core);

}  // namespace varmex
