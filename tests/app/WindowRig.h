#pragma once
#include <QTemporaryDir>
#include <memory>

#include "app/Runtime.h"
#include "window/MainWindow.h"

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

}  // namespace varmex::test
