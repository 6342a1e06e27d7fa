#pragma once
#include "core/Core.h"

namespace varmex {

// The product search: asks for the product version at 2400 baud, at 9600 baud, then at the custom rates
// 2100..2700 and 9300..9900 in steps of 40, one request per tick, and loads the profile the version maps to.

// Starts a search (the auto-search entry of the profile list, or --search).
void startProductSearch(Core& core);
// One step of a running search, from the 100 ms tick. An error of the step (a port that will not open at a
// rate, a position beyond the profile list, a profile that cannot be read) ends the search with the warning
// notice and a message box. Ends quietly once the program is closing.
void productSearchStep(Core& core);
// The user ends a running search.
void stopProductSearch(Core& core);

}  // namespace varmex
