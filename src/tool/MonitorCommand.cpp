// monitor: the program's core on Qt Core's event loop with the real serial port, printing the live table.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "control/Program.h"
#include "control/Recordings.h"
#include "core/AtomicFile.h"
#include "core/QtEventLoop.h"
#include "link/ComPort.h"
#include "profiles/ProfileLoader.h"
#include "profiles/ProfileText.h"
#include "tool/Commands.h"
#include "tool/MonitorView.h"

namespace varmex::tool {

namespace {

// Filled by parseOptions; once parsing succeeds, port is set and exactly one of profile and
// profileFile is set.
struct MonitorOptions {
  std::string port;
  std::string profile;      // by name, from the profile folder
  std::string profileFile;  // or a file
  std::string profilesDir;
  double duration = 0;  // seconds; 0: until a signal
  std::string save;
  bool csv = false;
  bool wallClock = false;  // a first column with the time each row arrived
};

// Accepts both "--name value" and "--name=value". For example, "--port=/dev/ttyS0" splits at '='
// into the name "--port" and the value "/dev/ttyS0", while a bare "--port" as the last argument
// throws "--port needs a value".
MonitorOptions parseOptions(const Args& args) {
  MonitorOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i], value;
    const size_t eq = name.find('=');
    // An '=' splits the argument only when it starts with "--", so a separate value that contains
    // '=' is kept whole.
    const bool inlineValue = name.starts_with("--") && eq != std::string::npos;
    if (inlineValue) value = name.substr(eq + 1), name = name.substr(0, eq);
    auto take = [&]() -> std::string {
      if (!inlineValue) {
        if (i + 1 >= args.size()) throw UsageError{name + " needs a value"};
        value = args[++i];
      }
      // An empty inline value such as "--save=" is rejected just like a missing one.
      if (value.empty()) throw UsageError{name + " needs a value"};
      return value;
    };
    // The flags match only in their bare form: "--csv=x" is not inline-free, so it falls through
    // to the unknown-option error.
    if (name == "--csv" && !inlineValue) {
      o.csv = true;
    } else if (name == "--time" && !inlineValue) {
      o.wallClock = true;
    } else if (name == "--port") {
      o.port = take();
    } else if (name == "--profile") {
      o.profile = take();
    } else if (name == "--profile-file") {
      o.profileFile = take();
    } else if (name == "--profiles-dir") {
      o.profilesDir = take();
    } else if (name == "--save") {
      o.save = take();
    } else if (name == "--duration") {
      const std::string text = take();
      char* end = nullptr;
      o.duration = std::strtod(text.c_str(), &end);
      // strtod leaves end at the first character it could not use, so "10s" leaves 's' and is
      // rejected. "nan" and "inf" fail the finiteness test, and the 1e7 bound matches the limit
      // given in the help.
      if (*end || !std::isfinite(o.duration) || o.duration <= 0 || o.duration > 1e7)
        throw UsageError{"--duration: '" + text + "' is not a number of seconds above 0"};
    } else {
      throw UsageError{"unknown option '" + args[i] + "'"};
    }
  }
  if (o.port.empty()) throw UsageError{"--port NAME is required"};
  // Giving neither option and giving both produce the same error.
  if (o.profile.empty() == o.profileFile.empty())
    throw UsageError{"give one of --profile NAME and --profile-file FILE"};
  return o;
}

// SIGINT and SIGTERM end the monitor the normal way; the handler only raises a flag the event loop looks at.
volatile std::sig_atomic_t stopRequested = 0;
extern "C" void onStopSignal(int) { stopRequested = 1; }

constexpr int kSignalPollMs = 100;

}  // namespace

const CommandHelp& monitorHelp() {
  static const CommandHelp help{
      "monitor",
      "log a unit's live table on a computer without a display",
      {"monitor --port NAME (--profile NAME | --profile-file FILE) [OPTION]..."},
      "Runs the program's own core with the real serial port on Qt Core's event loop, without a window: opens "
      "the port, loads the profile with its version probe, and prints the column names and then every new "
      "live-table row on standard output, tab-separated, or as CSV like export. The program's log lines go to "
      "standard error. It runs until --duration has passed or until Ctrl+C or SIGTERM, then writes the "
      "recording when --save asks for it.",
      {},
      {{"--port NAME", "the serial port, for example /dev/ttyUSB0, COM3 or a pseudo-terminal of varmex-sim"},
       {"--profile NAME", "the profile of this name (NAME.pfl) from the profile folder"},
       {"--profile-file FILE", "the profile in FILE instead"},
       {"--profiles-dir DIR", "the folder --profile reads from (default: Profiles beside the tool)"},
       {"--duration SECONDS", "stop after this many seconds (a number above 0 and up to 10000000, about 115 "
                              "days; fractions allowed; default: until Ctrl+C or SIGTERM)"},
       {"--save FILE.data", "at the end, write the live table as a recording (atomically: the file is whole or "
                            "unchanged)"},
       {"--csv", "print the rows as CSV (RFC 4180) instead of tab-separated"},
       {"--time", "put a first column \"Time\" before the rows: the local date and time each row arrived "
                  "(2026-12-13 14:05:07.250)"}},
      "0 after --duration or a signal, 1 when the port cannot be opened, the profile cannot be read, the port "
      "goes away while it runs or the recording cannot be written (one line naming it), 2 on bad arguments.",
      {{"monitor --port /dev/ttyUSB0 --profile Ventra-2 --duration 600 --save bench.data", ""}}};
  return help;
}

// 0 after --duration or a signal, 1 when the port or the profile fails or the recording cannot be saved,
// 2 on bad arguments.
int monitorCommand(const Args& args) {
  const MonitorOptions o = parseOptions(args);
  // QCoreApplication keeps references to argc and argv for its whole lifetime, so they are locals
  // declared before app and outlive it.
  int argc = 1;
  char programName[] = "varmex-tool";
  char* argv[] = {programName, nullptr};
  QCoreApplication app(argc, argv);

  std::string folder = o.profilesDir, path, name;
  // applicationDirPath needs the application object, which is why the default "Profiles" folder is
  // resolved only after app exists.
  if (folder.empty()) folder = QDir(QCoreApplication::applicationDirPath()).filePath("Profiles").toStdString();
  if (o.profileFile.empty()) {
    name = o.profile;
    path = (QDir(QString::fromStdString(folder)).filePath(QString::fromStdString(name) + ".pfl")).toStdString();
  } else {
    path = o.profileFile;
    // completeBaseName drops only the last suffix: "dir/Ventra-2.v1.pfl" gives the name
    // "Ventra-2.v1".
    name = QFileInfo(QString::fromStdString(path)).completeBaseName().toStdString();
  }
  ProfileText profile;
  if (!readProfileFile(path, profile)) {
    std::cerr << path << ": cannot read the profile\n";
    return 1;
  }

  ComPort port;
  port.setPortName(o.port);
  try {
    // The port is opened before the loop, the view and the program exist; if it fails, the command
    // returns 1 before any signal handler is installed.
    port.Open();
  } catch (const PortError& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }

  QtEventLoop loop;
  MonitorView view(std::cout, std::cerr, o.csv, o.wallClock);
  Program program(port, loop, view, folder);
  Core& core = program.core;
  view.attach(core);

  int status = 0;
  bool monitoring = false;  // the profile is loaded: a closed port from here on means it was lost
  auto stop = [&](int code) {
    // The status only rises, so a lost port (1) is not overwritten by a later signal or deadline
    // (0).
    if (code > status) status = code;
    loop.requestQuit();  // a wait in progress (the version probe) returns at once
    QCoreApplication::exit(status);
  };
  std::signal(SIGINT, onStopSignal);
  std::signal(SIGTERM, onStopSignal);
  // The end of --duration on the steady clock, in 64 bits: a run of weeks is as exact as one of seconds.
  using Clock = std::chrono::steady_clock;
  // With no --duration the deadline equals the start time, but the timer ignores it because it
  // first checks that o.duration is above 0.
  const auto deadline =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(o.duration));
  QTimer watch;
  // This timer is the only place that reads stopRequested, so a signal takes effect on the next
  // tick, at most about 100 ms later. The timer starts before the profile is loaded so that stop
  // can also cut short the version probe's wait.
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (stopRequested) stop(0);
    // monitoring is false while the profile loads and after exec returns, so a closed port at
    // those times does not count as lost.
    if (monitoring && !port.Connected()) stop(1);  // the adapter went away; the log says so
    if (o.duration > 0 && Clock::now() >= deadline) stop(0);
  });
  watch.start(kSignalPollMs);

  core.state.selection.ProfileName = name;
  try {
    loadProfile(core, path, name);
  } catch (const std::exception& e) {
    view.flush();
    std::cerr << e.what() << "\n";
    return 1;
  }
  view.printHeader();
  view.flush();
  // QCoreApplication::exit does nothing while no event loop is running, so if stop was already
  // called during loading, exec is skipped instead of running with nothing left to end it.
  if (!loop.quitting()) {
    monitoring = true;
    // exec returns once stop calls exit. Its return value is not used because status already holds
    // the code.
    app.exec();
  }
  monitoring = false;
  view.flush();

  if (!o.save.empty()) {
    std::string error;
    // The mark is taken before the file is written and is passed to recordingSaved only after the
    // write succeeds; a failed write returns 1 and skips that call.
    const TableMark saving = tableMark(core.state);
    if (!writeFileAtomically(o.save, recordingOfLiveTable(core), error)) {
      std::cerr << error << "\n";
      return 1;
    }
    recordingSaved(core, o.save, saving);
    view.flush();
  }
  // The default handlers are restored so that a later SIGINT or SIGTERM ends the process in the
  // usual way.
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  return status;
}

}  // namespace varmex::tool
