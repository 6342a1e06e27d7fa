#pragma once
#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <memory>

#include "app/Runtime.h"
#include "window/MainWindow.h"
#include "window/NoticeBanner.h"

namespace varmex::test {

// The program as the entry point assembles it: a Runtime and the main window presenting it.
struct WindowRig {
  explicit WindowRig(AppOptions options, std::unique_ptr<Port> port = nullptr,
                     std::unique_ptr<EventLoop> loop = nullptr)
      : runtime(ownConfig(std::move(options)), std::move(port), std::move(loop)),
        window(runtime.program(), runtime.views()) {}

  // Shows the window and starts the program as the entry point does.
  void start() {
    window.show();
    runtime.start();
  }

  // The files the program keeps between runs go to a folder of the test's own, unless the test names one.
  AppOptions ownConfig(AppOptions options) {
    if (options.configDir.empty()) options.configDir = config.path().toStdString();
    return options;
  }

  QTemporaryDir config;
  Runtime runtime;
  TSDIAppForm window;
};

// With VARMEX_SCREENSHOTS set to a folder, the window is saved there under `name` (for the documentation).
// False when the window gave no picture or the file could not be written.
inline bool keepPicture(TSDIAppForm& window, const QString& name) {
  window.noticeBanner()->hide();      // its notices would stay on the virtual clock
  QCoreApplication::processEvents();  // the scroll bars follow the page's size through queued events
  const QPixmap picture = window.grab();
  if (picture.isNull()) return false;
  const QString folder = qEnvironmentVariable("VARMEX_SCREENSHOTS");
  return folder.isEmpty() || picture.save(QDir(folder).filePath(name));
}

}  // namespace varmex::test
