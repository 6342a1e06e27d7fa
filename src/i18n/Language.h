#pragma once
#include <string>

#include "core/State.h"

namespace varmex {

class Core;

// The text of a translation row in the current language; rows or columns outside the table give "".
std::string translate(const State& state, int row);
std::string translateIn(int language, int row);

// Sets the language, retitles the window, rebuilds the profile list and reloads the current profile.
// Ignored while a profile load runs.
void switchLanguage(Core& core, int index);

}  // namespace varmex
