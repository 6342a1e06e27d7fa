#pragma once
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "control/Program.h"
#include "core/ViewList.h"

namespace varmex {

namespace demo {
class DemoHeater;
}

// One run of the program: it owns the serial port, the event loop, the Program (the handler layer) with the
// views the window adds to it, and the demo heater. The window presents it; the entry point and the tests
// make one.
class Runtime {
 public:
  // Without a port the machine's serial port is driven; without a loop, the Qt event loop.
  explicit Runtime(AppOptions options, std::unique_ptr<Port> port = nullptr, std::unique_ptr<EventLoop> loop = nullptr);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Program& program() { return *program_; }
  Core& core() { return program_->core; }
  ViewList& views() { return views_; }
  Port& port() { return *port_; }
  const AppOptions& options() const { return options_; }

  // Start-up, once the window is up: port list, locale, language, profile list, then what the options ask for
  // (port, profile, demo), and the offer of a session an earlier run left behind. Ends early when the program is
  // closed meanwhile (core().loop.quitting()).
  void start();
  // The normal end of the run (not a crash): the session kept for recovery is no longer needed. With
  // `keepUnsaved` (the program ends without asking the user, as on a signal) unsaved rows stay in it for the
  // next start, and the file is returned.
  std::string finish(bool keepUnsaved = false);

 private:
  // A choice made for the user: the profile list shows it as if picked there.
  void selectProfile(const std::string& name);
  void startDemo();
  // Where the system has no pseudo-terminals the demo heater is the program's port, made with the run.
  void makeDemoInProcess();
  void plotDemoColumns();
  // Where the chart settings file is written, and where it is looked for at start.
  void placeChartSettings();

  AppOptions options_;
  std::unique_ptr<EventLoop> loop_;         // an in-process demo heater's port runs on it
  std::unique_ptr<demo::DemoHeater> demo_;  // goes after the port that talks to it is closed
  std::unique_ptr<Port> port_;
  bool injectedPort_;
  std::string demoError_;  // why the in-process demo heater could not be made
  ViewList views_;
  std::unique_ptr<Program> program_;
};

// The folder of the profile files: the one the options name, otherwise the shipped profiles.
std::string profilesFolder(const AppOptions& options);
// The shipped profiles: "Profiles" beside the executable when that folder exists (a build tree, a portable
// copy), otherwise the installed data folder (share/varmextest/Profiles beside bin/).
std::string shippedProfilesFolder(const std::string& executableFolder);
// The user's own profiles (created when missing), or none when the options name the profile folder.
std::string userProfilesFolder(const AppOptions& options);

}  // namespace varmex
