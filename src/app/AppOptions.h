#pragma once
#include <string>

namespace varmex {

// What the command line asks of the program. Without options it behaves as an engineer expects: the last
// listed port preselected and closed, the language from the user's locale.
struct AppOptions {
  std::string port;         // --port NAME: use this port and open it at start
  std::string profilesDir;  // --profiles-dir DIR alone; empty: the shipped profiles and the user's own
  int language = -1;        // --lang en|ru|de|ja as a table column (0, 1, 2, 6); -1: from the locale
  std::string profile;      // --profile NAME: choose it at start, after --port has opened the port
  bool search = false;      // --search: search for the connected product at start instead (not with --profile)
  bool demo = false;        // --demo: a simulated heater inside the process
  // The demo heater behind a simulated port on the event loop even where a pseudo-terminal could serve it, as on
  // Windows, which has none (not an option: tests choose it).
  bool demoInProcess = false;
  std::string personality;  // --personality NAME, with --demo
  std::string screenshot;   // --screenshot FILE: save a picture of the window after a moment, then quit
  // FILE.data: open this recording at start, as File > Load does (a FILE.pfl sets profilesDir and profile: the
  // profiles of its folder, that one chosen). What the desktop passes when a file of either kind is opened.
  std::string recordingFile;
  int screenshotDelayMs = 2500;
  std::string configDir;  // where the chart settings are read and written; empty: the usual places (tests set it)
  // Where the session is kept in case the program ends abnormally (not an option: the entry point gives the
  // user's data folder); empty: it is not kept, as in tests that do not ask for it.
  std::string recoveryFolder;
};

// Parses the program's arguments (without argv[0]). On a bad argument returns false with a one-line message;
// `--help` returns false with an empty message and sets `help`.
bool parseAppOptions(int argc, const char* const* argv, AppOptions& options, std::string& message, bool& help);
// The usage text printed by --help.
std::string appUsage();

}  // namespace varmex
