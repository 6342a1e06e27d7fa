#pragma once
#include <string>

#include "core/State.h"

namespace varmex {

// The text of a translation row in the current language; rows or columns outside the table give "".
std::string translate(const State& state, int row);
std::string translateIn(int language, int row);

}  // namespace varmex
