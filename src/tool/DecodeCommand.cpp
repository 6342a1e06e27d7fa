#include "tool/Commands.h"

namespace varmex::tool {

int decodeCommand(const Args&) { throw UsageError{"not available yet"}; }

}  // namespace varmex::tool
