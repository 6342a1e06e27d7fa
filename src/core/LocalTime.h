#pragma once
#include <ctime>

namespace varmex {

// `when` in the local time zone, safely from any thread (std::localtime shares one result between callers).
// One implementation per system: LocalTimePosix.cpp, LocalTimeWindows.cpp.
std::tm localTime(std::time_t when);

}  // namespace varmex
