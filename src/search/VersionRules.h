#pragma once
#include <vector>

namespace varmex {

// The position in the profile list (0 is the auto-search entry) of the profile for a product version, by the
// fixed rule table; -1 when no rule holds. Products of types 6 and 10 answer at either speed, and the rate
// they answered at tells the two profiles apart: the port's rate matters only for them.
int profilePositionFor(const std::vector<int>& version, int baudRate, int customRate);

}  // namespace varmex
