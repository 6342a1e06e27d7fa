/*
 * Local calendar time through localtime_s, which takes its output first.
 */
#include "core/LocalTime.h"

namespace varmex {

std::tm localTime(std::time_t when) {
  std::tm local{};
  localtime_s(&local, &when);
  return local;
}

}  // namespace varmex
