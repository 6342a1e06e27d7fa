/*
 * Runs a handler and turns any std::exception it throws into an error message box.
 */
#include "control/RunHandler.h"

#include <exception>

namespace varmex {

void runHandler(Core& core, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    core.view.messageBox(NoticeKind::Error, e.what());
  }
}

}  // namespace varmex
