#include "formula/UserFunctions.h"

#include <algorithm>

#include "core/TextCodec.h"
#include "formula/CharClasses.h"

namespace varmex::formula {

namespace {

// Registered functions are visible to every parser instance, as program authors expect of a function
// library; a function-local static keeps that one registry without a mutable namespace-scope global and is
// created on first use and destroyed at exit.
std::vector<UserFunction>& registry() {
  static std::vector<UserFunction> entries;
  return entries;
}

std::u32string upperName(const std::string& name) {
  std::u32string out = utf8ToU32(name);
  for (auto& c : out) c = asciiUpper(c);
  return out;
}

std::vector<UserFunction>::iterator lowerBound(const std::u32string& key) {
  auto& entries = registry();
  return std::lower_bound(entries.begin(), entries.end(), key,
                          [](const UserFunction& e, const std::u32string& k) { return e.upperName < k; });
}

}  // namespace

const std::vector<UserFunction>& userFunctions() { return registry(); }

}  // namespace varmex::formula

namespace varmex {

void TMathParser::RegisterUserFunction(const std::string& Name, TUserFunction Proc) {
  if (Name.empty() || !formula::isNameStart(static_cast<unsigned char>(Name[0]))) throw EParserError{""};
  if (!Proc) {
    UnregisterUserFunction(Name);
    return;
  }
  const std::u32string key = formula::upperName(Name);
  auto it = formula::lowerBound(key);
  if (it != formula::registry().end() && it->upperName == key)
    it->proc = Proc;
  else
    formula::registry().insert(it, {key, Proc});
}

void TMathParser::UnregisterUserFunction(const std::string& Name) {
  const std::u32string key = formula::upperName(Name);
  auto it = formula::lowerBound(key);
  if (it != formula::registry().end() && it->upperName == key) formula::registry().erase(it);
}

}  // namespace varmex
