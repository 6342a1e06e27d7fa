/*
 * Local calendar time through the reentrant POSIX localtime_r.
 */
#include "core/LocalTime.h"

namespace varmex {

std::tm localTime(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  return local;
}

}  // namespace varmex
