#pragma once
#include <string>
#include <vector>

#include "formula/TMathParser.h"

namespace varmex::formula {

struct UserFunction {
  std::u32string upperName;  // ASCII letters upper-cased: names match without regard to case
  TUserFunction proc;
};

// The process-wide registry, sorted by upper-cased name.
const std::vector<UserFunction>& userFunctions();

}  // namespace varmex::formula
