/*
 * On POSIX, the arguments are taken from argv as they are, and the streams are left unchanged.
 */
#include "core/Console.h"

namespace varmex::console {

std::vector<std::string> arguments(int argc, char** argv) { return std::vector<std::string>(argv, argv + argc); }

void useBytesOnStandardStreams() {}

}  // namespace varmex::console
