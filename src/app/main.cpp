#include <QDir>
#include <QPixmap>
#include <QSize>
#include <QTimer>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/Application.h"
#include "app/Runtime.h"
#include "app/SignalBridge.h"
#include "core/Console.h"
#include "core/UserFolders.h"
#include "i18n/AppTexts.h"
#include "window/MainWindow.h"
#include "window/RecordingFiles.h"

using namespace varmex;

namespace {

// Without a display the platform plugin aborts with a message few people understand; say what to do instead.
// A screenshot needs no screen, so it simply goes offscreen.
bool prepareDisplay(const AppOptions& options) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  const bool noDisplay = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  if (noDisplay && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    if (!options.screenshot.empty()) {
      qputenv("QT_QPA_PLATFORM", "offscreen");
      return true;
    }
    std::cerr << "varmextest: no display found. Set DISPLAY (or WAYLAND_DISPLAY) to show the window, or run with "
                 "QT_QPA_PLATFORM=offscreen to run without one.\n";
    return false;
  }
#else
  (void)options;
#endif
  return true;
}

// The run's end; after a signal the unsaved rows stay for the next start, and the terminal is told where.
void endRun(Runtime& runtime, bool signalled) {
  const std::string kept = runtime.finish(signalled);
  if (!kept.empty())
    std::cerr << "varmextest: "
              << appText(runtime.core().state.shell.LangIndex, AppText::UnsavedSessionKeptAtExit, {kept}) << '\n';
}

constexpr QSize kScreenshotSize(1280, 800);

// Saves a picture of the window once it has settled, then ends the program.
void scheduleScreenshot(QWidget& window, const AppOptions& options) {
  QTimer::singleShot(options.screenshotDelayMs, &window, [&window, file = options.screenshot] {
    const QString path = QString::fromStdString(file);
    const bool saved = window.grab().save(path);
    if (saved)
      std::cout << "Saved " << QDir::toNativeSeparators(path).toStdString() << '\n';
    else
      std::cerr << "varmextest: cannot save the screenshot to " << file << '\n';
    QCoreApplication::exit(saved ? 0 : 1);
  });
}

}  // namespace

int main(int argc, char** argv) {
  AppOptions options;
  std::string message;
  bool help = false;
  // The arguments as UTF-8 text, on Windows too (a --profiles-dir under C:\Users\Иван).
  const std::vector<std::string> arguments = console::arguments(argc, argv);
  std::vector<const char*> words;
  for (const std::string& argument : arguments) words.push_back(argument.c_str());
  if (!parseAppOptions(static_cast<int>(words.size()) - 1, words.data() + 1, options, message, help)) {
    if (help) {
      std::cout << appUsage();
      return 0;
    }
    std::cerr << "varmextest: " << message << '\n';
    return 2;
  }
  if (!prepareDisplay(options)) return 1;

  // Qt sees only the program name: every argument is ours, Qt is set up through its environment variables.
  int qtArgc = 1;
  Application app(qtArgc, argv);
  options.recoveryFolder = userFolder(UserFolder::Data);

  std::unique_ptr<Runtime> runtime;
  std::unique_ptr<TSDIAppForm> window;
  try {
    runtime = std::make_unique<Runtime>(options);
    window = std::make_unique<TSDIAppForm>(runtime->program(), runtime->views());
  } catch (const std::exception& error) {
    std::cerr << "varmextest: " << error.what() << '\n';
    return 1;
  }

  // Ctrl+C and a polite kill close the window the normal way, so everything it saves at exit is saved. Nobody
  // may be there to answer a question: unsaved rows stay in the session file, offered at the next start.
  SignalBridge signalBridge({SIGINT, SIGTERM});
  bool signalled = false;
  QObject::connect(&signalBridge, &SignalBridge::received, window.get(), [&window, &signalled] {
    signalled = true;
    window->closeWithoutAsking();
  });

  if (options.screenshot.empty()) {
    window->show();
  } else {
    // A picture the size of a laptop screen, whatever screen (often none) the program runs on.
    window->setWindowState(Qt::WindowNoState);
    window->resize(kScreenshotSize);
    window->show();
  }
  try {
    runtime->start();
  } catch (const std::exception& error) {
    if (!options.screenshot.empty()) {
      std::cerr << "varmextest: " << error.what() << '\n';
      return 1;
    }
    Application::showError(error.what());
  }
  // Closed while starting (a close during the profile's version probe): the window is gone, and the event loop
  // would only wait for a window that will never come back.
  if (runtime->core().loop.quitting()) {
    endRun(*runtime, signalled);
    window.reset();
    return 0;
  }
  // A recording named on the command line opens as File > Load opens it, with its progress.
  if (!options.recordingFile.empty()) window->recordings()->loadFrom(QString::fromStdString(options.recordingFile));
  if (!options.screenshot.empty()) scheduleScreenshot(*window, options);
  const int code = app.exec();
  endRun(*runtime, signalled);  // a normal end: the session kept against a crash is not needed
  window.reset();               // the window goes before the program it presents
  return code;
}
