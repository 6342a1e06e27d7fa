// varmex-tool: the command line for profile authors and service engineers.
#include <algorithm>
#include <cstring>
#include <iostream>
#include <string>

#include "tool/Commands.h"

namespace {

struct Command {
  const char* name;
  int (*run)(const varmex::tool::Args&);
  const char* usage;
};

const Command kCommands[] = {
    {"frame", varmex::tool::frameCommand, "frame command CMD [BYTE ...] | frame variable GROUP NAME TYPE ADDR VALUE"},
    {"crc", varmex::tool::crcCommand, "crc HEX"},
    {"eval", varmex::tool::evalCommand,
     "eval [--frame HEX] [--memory HEX] [--offset N] [--mode N] [--decimal-separator C] FORMULA"},
    {"run", varmex::tool::runCommand,
     "run [--option N] [--max-steps N] FILE\n"
     "                      (--max-steps: statements and loop turns allowed, default 10000000, 0 for no limit)"},
    {"decode", varmex::tool::decodeCommand, "decode [FILE|-|HEX...]"},
    {"lint", varmex::tool::lintCommand, "lint [--summary] FILE.pfl..."},
#ifdef VARMEX_TOOL_REPORT
    {"report", varmex::tool::reportCommand,
     "report --profile FILE (--memory HEX | --memory-file FILE) [--record HEX]...\n"
     "                     [--version A.B.C.D] [--identity HEX] [--lang en|ru|de|ja]\n"
     "                     [--date 'YYYY-MM-DD HH:MM'] (--list | --jpeg BASE | --pdf FILE)\n"
     "                     (--record: a fault record's answer payload, at most 249 bytes; --date: a day that\n"
     "                     exists and a time from 00:00 to 23:59)"},
#endif
    {"export", varmex::tool::exportCommand, "export [--info] FILE.data [-o FILE.csv]"},
#ifdef VARMEX_TOOL_MONITOR
    {"monitor", varmex::tool::monitorCommand,
     "monitor --port NAME (--profile NAME | --profile-file FILE) [--profiles-dir DIR]\n"
     "                      [--duration SECONDS] [--save FILE.data] [--csv]"},
#endif
};

// One line per command, the way help2man and readers of other tools' help expect it.
void printUsage(std::ostream& out) {
  const char* lead = "Usage: ";
  for (const auto& c : kCommands) {
    out << lead << "varmex-tool " << c.usage << "\n";
    lead = "  or:  ";
  }
  out << "Command line for heater profile authors and service engineers.\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
    printUsage(argc < 2 ? std::cerr : std::cout);
    return argc < 2 ? 2 : 0;
  }
  const std::string name = argv[1];
  for (const auto& c : kCommands) {
    if (name != c.name) continue;
    // "--help" anywhere, or "-h" alone (a formula may well start with a minus).
    const varmex::tool::Args args(argv + 2, argv + argc);
    if (std::find(args.begin(), args.end(), "--help") != args.end() || (args.size() == 1 && args[0] == "-h")) {
      std::cout << "usage: varmex-tool " << c.usage << "\n";
      return 0;
    }
    try {
      return c.run(varmex::tool::Args(argv + 2, argv + argc));
    } catch (const varmex::tool::UsageError& e) {
      std::cerr << "varmex-tool " << name << ": " << e.message << "\n";
      return 2;
    }
  }
  std::cerr << "varmex-tool: unknown command '" << name << "' (try --help)\n";
  return 2;
}
