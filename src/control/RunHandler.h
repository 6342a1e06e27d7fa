#pragma once
#include <functional>

#include "core/Core.h"

namespace varmex {

// Runs a handler of the program; what it throws is shown to the user in a message box and the program goes
// on, as the application's default error display does.
void runHandler(Core& core, const std::function<void()>& handler);

}  // namespace varmex
