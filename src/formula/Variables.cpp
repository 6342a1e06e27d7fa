/*
 * Keeps the parser's named variables in vars_, an unsorted list keyed by each name's UTF-32 form
 * with ASCII letters upper-cased, so lookups ignore case. The public methods turn names into that
 * key with upperName, then go through findVar or setVar; setVar is the only path that reports a
 * change to OnParserChangeVar.
 */
#include "core/TextCodec.h"
#include "formula/CharClasses.h"
#include "formula/TMathParser.h"

namespace varmex {

namespace {

// Gives the key form every lookup uses, so "rpm" and "RPM" reach the same entry.
std::u32string upperName(const std::string& name) {
  std::u32string out = utf8ToU32(name);
  for (auto& c : out) c = formula::asciiUpper(c);
  return out;
}

}  // namespace

// A linear scan; the returned pointer points into vars_ and becomes invalid after any push_back or
// erase.
const TMathParser::Var* TMathParser::findVar(std::u32string_view upperName) const {
  for (const auto& v : vars_)
    if (v.name == upperName) return &v;
  return nullptr;
}

void TMathParser::setVar(std::u32string upperName, Extended value) {
  const Var* existing = findVar(upperName);
  // A new variable reports 0 as its old value.
  const Extended old = existing ? existing->value : 0;
  // The handler sees the change before it is made; it may itself change the list, so look up again after.
  if (runPrgOption_ == 1 && OnParserChangeVar) OnParserChangeVar(*this, u32ToUtf8(upperName), old, value);
  // Only appending when no entry matches keeps each key unique.
  for (auto& var : vars_) {
    if (var.name == upperName) {
      var.value = value;
      return;
    }
  }
  vars_.push_back({std::move(upperName), value});
}

bool TMathParser::GetVar(const std::string& Name, Extended& Value) const {
  const Var* var = findVar(upperName(Name));
  if (!var) return false;
  Value = var->value;
  return true;
}

void TMathParser::AddVar(const std::string& Name, Extended Value) { setVar(upperName(Name), Value); }

// Removes at most one entry, which is enough since keys are unique; an unknown name is ignored,
// and no change handler is called.
void TMathParser::DelVar(const std::string& Name) {
  const std::u32string key = upperName(Name);
  for (auto it = vars_.begin(); it != vars_.end(); ++it) {
    if (it->name == key) {
      vars_.erase(it);
      return;
    }
  }
}

// Names come back upper-cased, in the order they were first added.
std::vector<TMathParser::Variable> TMathParser::variables() const {
  std::vector<Variable> out;
  out.reserve(vars_.size());
  for (const auto& v : vars_) out.push_back({u32ToUtf8(v.name), v.value});
  return out;
}

}  // namespace varmex
