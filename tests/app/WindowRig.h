#pragma once
#include <memory>

#include "app/Runtime.h"
#include "window/MainWindow.h"

namespace varmex::test {

// The program as the entry point assembles it: a Runtime and the main window presenting it.
struct WindowRig {
  explicit WindowRig(AppOptions options, std::unique_ptr<Port> port = nullptr,
                     std::unique_ptr<EventLoop> loop = nullptr)
      : runtime(std::move(options), std::move(port), std::move(loop)), window(runtime.program(), runtime.views()) {}

  // Shows the window and starts the program as the entry point does.
  void start() {
    window.show();
    runtime.start();
  }

  Runtime runtime;
  TSDIAppForm window;
};

}  // namespace varmex::test
