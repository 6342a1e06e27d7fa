#include "tool/Commands.h"

namespace varmex::tool {

int lintCommand(const Args&) { throw UsageError{"not available yet"}; }

}  // namespace varmex::tool
