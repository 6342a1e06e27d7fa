/*
 * Converts between command-line text and numbers. parseInteger throws UsageError on empty text, on
 * characters left after the digits, and on a value that strtoll flags through errno as out of
 * range.
 */
#include "tool/Args.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace varmex::tool {

long long parseInteger(const std::string& text, const std::string& what) {
  if (text.empty()) throw UsageError{what + ": a number is required"};
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  if (errno || *end) throw UsageError{what + ": '" + text + "' is not a whole number"};
  return v;
}

std::string formatNumber(long double value) {
  if (value == 0) return "0";  // also -0
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15Lg", value);
  return buf;
}

}  // namespace varmex::tool
