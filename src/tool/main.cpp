// varmex-tool: the command line for profile authors and service engineers.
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
    {"run", varmex::tool::runCommand, "run [--option N] [--max-steps N] FILE"},
    {"decode", varmex::tool::decodeCommand, "decode [FILE|-|HEX...]"},
    {"lint", varmex::tool::lintCommand, "lint [--summary] FILE.pfl..."},
#ifdef VARMEX_TOOL_REPORT
    {"report", varmex::tool::reportCommand,
     "report --profile FILE (--memory HEX | --memory-file FILE) [--record HEX]...\n"
     "                     [--version A.B.C.D] [--identity HEX] [--lang en|ru|de|ja]\n"
     "                     [--date 'YYYY-MM-DD HH:MM'] (--list | --jpeg BASE | --pdf FILE)"},
#endif
    {"export", varmex::tool::exportCommand, "export [--info] FILE.data [-o FILE.csv]"},
#ifdef VARMEX_TOOL_MONITOR
    {"monitor", varmex::tool::monitorCommand,
     "monitor --port NAME (--profile NAME | --profile-file FILE) [--profiles-dir DIR]\n"
     "                      [--duration SECONDS] [--save FILE.data] [--csv]"},
#endif
};

void printUsage(std::ostream& out) {
  out << "usage: varmex-tool COMMAND [ARGS]\n";
  for (const auto& c : kCommands) out << "  varmex-tool " << c.usage << "\n";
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
