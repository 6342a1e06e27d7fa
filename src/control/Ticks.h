#pragma once
#include "core/Core.h"
#include "formula/TMathParser.h"

namespace varmex {

// The 100 ms tick: the port button's state, the settings page rebuilt from a settings answer (its formulas
// evaluated by `parser`), and one step of a running product search.
void Timer5Timer(Core& core, TMathParser& parser);
// Shows the fault code and its description on the Malfunctions group.
void Timer7Timer(Core& core);

}  // namespace varmex
