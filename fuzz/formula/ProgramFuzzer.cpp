// Arbitrary program text, run without outward effects and with a step limit. INCLUDE(SELF) reads the
// program itself and every other name fails, so the fuzzer never touches the file system. A run must report
// its errors consistently, raise nothing but the engine's own exceptions, and end the same way every time: a
// second run on a fresh parser prints, changes and leaves the same variables and error.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "formula/TMathParser.h"

using namespace varmex;

namespace {

bool sameNumber(Extended a, Extended b) { return a == b || (std::isnan(a) && std::isnan(b)); }

struct Run {
  std::vector<std::string> events;  // prints, variable changes and errors, in order
  std::vector<TMathParser::Variable> variables;
  int error = 0, errorPos = 0;
  std::string errorPlace, thrown;

  bool operator==(const Run& o) const {
    if (events != o.events || error != o.error || errorPos != o.errorPos || errorPlace != o.errorPlace ||
        thrown != o.thrown || variables.size() != o.variables.size())
      return false;
    for (size_t i = 0; i < variables.size(); ++i)
      if (variables[i].Name != o.variables[i].Name || !sameNumber(variables[i].Value, o.variables[i].Value))
        return false;
    return true;
  }
};

void check(bool ok) {
  if (!ok) std::abort();
}

std::string numberText(Extended v) { return std::isnan(v) ? "nan" : std::to_string(static_cast<double>(v)); }

Run runProgram(const std::string& text) {
  Run run;
  TMathParser parser;
  parser.setMaxSteps(2000);
  parser.setFileReader([&text](const std::string& name, std::string& bytes) {
    if (name != "SELF" && name != "self") return false;
    bytes = text;
    return true;
  });
  parser.OnParserError = [&run](TMathParser& p, int error, int, const std::string& place, const std::string& message) {
    check(!place.empty() && !message.empty() && error == p.GetError());
    run.events.push_back("error " + std::to_string(error) + " " + place);
  };
  parser.OnParserPrint = [&run](TMathParser&, const std::string& text) { run.events.push_back("print " + text); };
  parser.OnParserChangeVar = [&run](TMathParser&, const std::string& name, Extended from, Extended to) {
    run.events.push_back("change " + name + " " + numberText(from) + " " + numberText(to));
  };
  parser.LoadProgramText(text);
  try {
    parser.RunProgram(1);  // prints and change events on; DELAY does not wait without an event loop
  } catch (const EParserError& e) {
    run.thrown = std::string("EParserError: ") + e.what();
  } catch (const EMathError& e) {
    run.thrown = std::string("EMathError: ") + e.what();
  } catch (const EConvertError& e) {
    run.thrown = std::string("EConvertError: ") + e.what();
  }
  run.variables = parser.variables();
  run.error = parser.GetError();
  run.errorPos = parser.GetErrorPos();
  run.errorPlace = parser.GetErrorPlace();
  return run;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  check(runProgram(text) == runProgram(text));
  return 0;
}
