#include <iostream>

#include "tool/Commands.h"

namespace varmex::tool {

int evalCommand(const Args&) { throw UsageError{"not available yet"}; }
int runCommand(const Args&) { throw UsageError{"not available yet"}; }

}  // namespace varmex::tool
