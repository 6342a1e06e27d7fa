// varmex-sim: a simulated heater control unit on a pseudo-terminal.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>

#include "core/LocalTime.h"
#include "sim/FrameText.h"
#include "sim/PtyServer.h"

using namespace varmex::sim;

namespace {

// The range a --rate value must lie in.
constexpr long kLowestRate = 50;
constexpr long kHighestRate = 4000000;

// Command-line choices; parse fills them and main applies them to the personality, simulator and
// server.
struct Options {
  std::string personality;
  std::string link;
  bool verbose = false;
  uint64_t seed = 1;
  double faults = 0;
  int rate = 0;           // 0: the personality's own rate
  int faultRecords = -1;  // as the unit comes
  bool paced = false;
  bool halfDuplex = false;
};

std::string usage() {
  return "Usage: varmex-sim [--personality NAME] [--link PATH] [--rate N] [--seed N] [--faults P] "
         "[--fault-records N] [--pace] [--half-duplex] [-v]\n"
         "Simulates a heater control unit on a new pseudo-terminal and prints its device path.\n"
         "  --personality NAME  the unit to play: " +
         personalityNames() + " (default " + personalities().front().name +
         ")\n"
         "  --link PATH         also make PATH a symbolic link to the device\n"
         "  --rate N            answer only at exactly N baud (any rate, e.g. 9340)\n"
         "  --seed N            seed of the noise (default 1)\n"
         "  --faults P          chance of a failed ignition, 0 to 1 (default 0: no faults)\n"
         "  --fault-records N   fault records in the black box at start, 0 to 1000 (default 4)\n"
         "  --pace              bytes take the time of the unit's line rate, both ways\n"
         "  --half-duplex       the unit hears nothing while it sends, as on one wire (implies --pace)\n"
         "  -v                  log every frame in both directions to stderr\n"
         "Runs until interrupted (SIGINT or SIGTERM).\n";
}

// Returns 0 to go on, or the exit code.
int parse(int argc, char** argv, Options& o) {
  // Arguments are taken left to right, so a repeated option keeps its last value; the first bad
  // one stops parsing with code 2.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the following argument as this option's value and moves i past it; at the end of the
    // list it reports the missing value instead.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        std::cerr << "varmex-sim: " << arg << " needs a value\n" << usage();
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string text;
    if (arg == "--help" || arg == "-h") {
      std::cout << usage();
      // -1 tells main to exit with 0 after the help text.
      return -1;
    } else if (arg == "-v" || arg == "--verbose") {
      o.verbose = true;
    } else if (arg == "--pace") {
      o.paced = true;
    } else if (arg == "--half-duplex") {
      // Half-duplex turns pacing on as well.
      o.paced = o.halfDuplex = true;
    } else if (arg == "--personality") {
      if (!value(o.personality)) return 2;
      // Checked here so that main can dereference findPersonality's result without a test.
      if (!findPersonality(o.personality)) {
        std::cerr << "varmex-sim: unknown personality \"" << o.personality << "\" (known: " << personalityNames()
                  << ")\n";
        return 2;
      }
    } else if (arg == "--link") {
      if (!value(o.link)) return 2;
    } else if (arg == "--rate") {
      if (!value(text)) return 2;
      char* end = nullptr;
      const long rate = std::strtol(text.c_str(), &end, 10);
      // strtol must consume the whole text: "9600x" stops at x and is refused, as are an empty
      // text and anything outside 50 to 4000000.
      if (text.empty() || *end != '\0' || rate < kLowestRate || rate > kHighestRate) {
        std::cerr << "varmex-sim: bad rate \"" << text << "\" (a whole number of baud from " << kLowestRate << " to "
                  << kHighestRate << ")\n";
        return 2;
      }
      o.rate = static_cast<int>(rate);
    } else if (arg == "--seed" || arg == "--faults" || arg == "--fault-records") {
      if (!value(text)) return 2;
      char* end = nullptr;
      const double v = std::strtod(text.c_str(), &end);
      // Only --fault-records requires a whole number, so --seed 2.7 is accepted and cut to 2.
      const bool whole = v == static_cast<double>(static_cast<long long>(v));
      // All three options refuse negatives and trailing text; --faults is limited to 1 and
      // --fault-records to 1000.
      const bool bad = text.empty() || *end != '\0' || v < 0 || (arg == "--faults" && v > 1) ||
                       (arg == "--fault-records" && (v > 1000 || !whole));
      if (bad) {
        std::cerr << "varmex-sim: bad value \"" << text << "\" for " << arg << "\n";
        return 2;
      }
      if (arg == "--seed")
        o.seed = static_cast<uint64_t>(v);
      else if (arg == "--faults")
        o.faults = v;
      else
        o.faultRecords = static_cast<int>(v);
    } else {
      std::cerr << "varmex-sim: unknown argument \"" << arg << "\"\n" << usage();
      return 2;
    }
  }
  return 0;
}

// Local time with milliseconds for the verbose frame log: 14:03:07 plus 42 ms gives 14:03:07.042.
std::string clockText() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  // The milliseconds within the current second, as the epoch count modulo 1000.
  const int ms =
      static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  char text[32];
  const std::tm local = varmex::localTime(t);
  std::strftime(text, sizeof text, "%H:%M:%S", &local);
  char full[40];
  std::snprintf(full, sizeof full, "%s.%03d", text, ms);
  return full;
}

// Makes `link` point at `target`, replacing an older symbolic link but never another kind of file.
bool makeLink(const std::string& link, const std::string& target) {
  struct stat st {};
  // lstat looks at the link itself rather than its target, so an old link is still found and
  // replaced even when it points nowhere.
  if (lstat(link.c_str(), &st) == 0) {
    if (!S_ISLNK(st.st_mode)) {
      std::cerr << "varmex-sim: " << link << " exists and is not a symbolic link\n";
      return false;
    }
    ::unlink(link.c_str());
  }
  if (::symlink(target.c_str(), link.c_str()) != 0) {
    std::perror(("varmex-sim: cannot create the link " + link).c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  // parse gives -1 for help, which exits with 0; any positive code is returned as it is.
  if (const int code = parse(argc, argv, options)) return code < 0 ? 0 : code;

  // The signals are taken synchronously in the serving loop.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // Blocked, the signals stay pending instead of ending the process; the loop below polls for
  // them, so the link can be removed on the way out.
  sigprocmask(SIG_BLOCK, &stopSignals, nullptr);

  // A copy, so the --rate override below changes only this run's unit.
  Personality personality = *findPersonality(options.personality);
  // --rate replaces the unit's rate and makes it exact, so the unit refuses any other rate instead
  // of allowing 2 %.
  if (options.rate) {
    personality.lineRate = options.rate;
    personality.exactRate = true;
  }
  // The seed fixes the noise, so runs repeat.
  Simulator simulator(personality, options.seed);
  simulator.setFaultChance(options.faults);
  // -1 keeps the unit's own fault history.
  if (options.faultRecords >= 0) simulator.setFaultHistory(static_cast<size_t>(options.faultRecords));
  if (options.verbose)
    simulator.setFrameLogger([](bool fromTool, const varmex::Bytes& frame) {
      std::cerr << clockText() << (fromTool ? "  tool -> unit  " : "  unit -> tool  ") << describeFrame(frame) << '\n';
    });

  try {
    PtyServer server(simulator);
    server.setPaced(options.paced);
    server.setHalfDuplex(options.halfDuplex);
    // The link is made before the path is printed, so a caller reading stdout can open either at
    // once.
    if (!options.link.empty() && !makeLink(options.link, server.devicePath())) return 1;
    // endl flushes, so a reader on a pipe gets the path immediately.
    std::cout << server.devicePath() << std::endl;
    std::cerr << "varmex-sim: " << personality.name << " (" << personality.description << "), profile "
              << personality.profileName << ", " << personality.lineRate << " baud"
              << (personality.exactRate ? " exactly" : "") << (options.paced ? ", paced" : "")
              << (options.halfDuplex ? ", half-duplex" : "") << "\n";
    // With a zero timeout, sigtimedwait only checks and fails while no stop signal is pending; the
    // step's own 20 ms wait paces the loop.
    const timespec noWait{0, 0};
    while (sigtimedwait(&stopSignals, nullptr, &noWait) < 0) server.step(20);
    // Reached after a stop signal; the link made at start is removed.
    if (!options.link.empty()) ::unlink(options.link.c_str());
  } catch (const std::exception& e) {
    std::cerr << "varmex-sim: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
