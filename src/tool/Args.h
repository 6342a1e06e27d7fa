#pragma once
#include <string>
#include <vector>

namespace varmex::tool {

using Args = std::vector<std::string>;

// A bad command line: the message is printed as one line and the tool exits with 2.
struct UsageError {
  std::string message;
};

// Parses a whole decimal integer; throws UsageError naming `what` otherwise.
long long parseInteger(const std::string& text, const std::string& what);
// Formats a value in general form: at most 15 significant digits, no trailing zeros, "." as separator.
std::string formatNumber(long double value);

}  // namespace varmex::tool
