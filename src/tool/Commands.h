#pragma once
#include "tool/Args.h"
#include "tool/Help.h"

namespace varmex::tool {

// Each command takes its arguments (without the command word) and returns the exit code; its help, beside it
// in the same file, explains every argument and option it takes.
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

const CommandHelp& frameHelp();
const CommandHelp& crcHelp();
const CommandHelp& evalHelp();
const CommandHelp& runHelp();
const CommandHelp& decodeHelp();
const CommandHelp& lintHelp();
const CommandHelp& reportHelp();
const CommandHelp& exportHelp();
const CommandHelp& monitorHelp();

}  // namespace varmex::tool
