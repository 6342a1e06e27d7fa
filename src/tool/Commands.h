#pragma once
#include "tool/Args.h"

namespace varmex::tool {

// Each command takes its arguments (without the command word) and returns the exit code.
int frameCommand(const Args& args);
int crcCommand(const Args& args);
int evalCommand(const Args& args);
int runCommand(const Args& args);
int decodeCommand(const Args& args);
int lintCommand(const Args& args);
int reportCommand(const Args& args);  // needs the report renderer (Qt Gui)
int exportCommand(const Args& args);
#ifdef VARMEX_TOOL_MONITOR
int monitorCommand(const Args& args);
#endif

}  // namespace varmex::tool
