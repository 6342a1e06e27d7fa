// varmex-tool: the command line for profile authors and service engineers.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "core/Console.h"
#include "tool/Commands.h"

namespace {

using namespace varmex::tool;

struct Command {
  int (*run)(const Args&);
  const CommandHelp& (*help)();
};

// In the order the help and the manual describe them.
const Command kCommands[] = {
    {frameCommand, frameHelp},   {crcCommand, crcHelp},       {evalCommand, evalHelp},
    {runCommand, runHelp},       {decodeCommand, decodeHelp}, {lintCommand, lintHelp},
    {exportCommand, exportHelp},
#ifdef VARMEX_TOOL_MONITOR
    {monitorCommand, monitorHelp},
#endif
#ifdef VARMEX_TOOL_REPORT
    {reportCommand, reportHelp},
#endif
};

std::vector<CommandHelp> allHelp() {
  std::vector<CommandHelp> out;
  for (const auto& c : kCommands) out.push_back(c.help());
  return out;
}

bool isHelp(const std::string& arg) { return arg == "--help" || arg == "-h"; }

}  // namespace

int main(int argc, char** argv) {
  // Output is the same bytes on every system: what another program or a file receives does not change.
  varmex::console::useBytesOnStandardStreams();
  const std::vector<std::string> arguments = varmex::console::arguments(argc, argv);
  if (arguments.size() < 2) {
    printToolUsage(std::cerr, allHelp());
    return 2;
  }
  if (isHelp(arguments[1])) {
    printToolHelp(std::cout, allHelp());
    return 0;
  }
  const std::string& name = arguments[1];
  for (const auto& c : kCommands) {
    if (name != c.help().name) continue;
    // "--help" anywhere, or "-h" alone (a formula may well start with a minus).
    const Args args(arguments.begin() + 2, arguments.end());
    if (std::find(args.begin(), args.end(), "--help") != args.end() || (args.size() == 1 && args[0] == "-h")) {
      printCommandHelp(std::cout, c.help());
      return 0;
    }
    try {
      return c.run(args);
    } catch (const UsageError& e) {
      std::cerr << "varmex-tool " << name << ": " << e.message << "\n";
      return 2;
    }
  }
  std::cerr << "varmex-tool: unknown command '" << name << "' (try --help)\n";
  return 2;
}
