#pragma once
#include <string>

#include "core/State.h"

namespace varmex {

// The text of a translation row in the current language; rows or columns outside the table give "".
std::string translate(const State& state, int row);
std::string translateIn(int language, int row);
// The languages the program has texts for: English (0), Russian (1), German (2) and Japanese (6). The other
// columns of the translation table hold almost nothing.
bool isProgramLanguage(int language);

}  // namespace varmex
