// Arbitrary formula text through the evaluator and the placeholder bridge. The engine's own exceptions are part
// of its contract; any other exception, a crash, a sanitizer report or a hang is a fault. The same formula must
// give the same value, error code and exception every time, on a fresh parser and on one that has run it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "formula/TMathParser.h"
#include "interp/ParamFormula.h"

using namespace varmex;

namespace {

struct Outcome {
  Extended value = 0;
  int error = 0;
  std::string thrown;  // "kind: message", empty when nothing was thrown

  bool operator==(const Outcome& o) const {
    const bool sameValue = value == o.value || (std::isnan(value) && std::isnan(o.value));
    return sameValue && error == o.error && thrown == o.thrown;
  }
};

// Only the engine's own exceptions are caught: anything else escapes and the fuzzer reports it.
template <class Calc>
Outcome run(TMathParser& parser, Calc calc) {
  Outcome out;
  parser.ClearError();
  try {
    out.value = calc();
  } catch (const EParserError& e) {
    out.thrown = std::string("EParserError: ") + e.what();
  } catch (const EMathError& e) {
    out.thrown = std::string("EMathError: ") + e.what();
  } catch (const EConvertError& e) {
    out.thrown = std::string("EConvertError: ") + e.what();
  }
  out.error = parser.GetError();
  return out;
}

void expectSame(const Outcome& a, const Outcome& b) {
  if (!(a == b)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Bytes frame{0xAA, 0x04, 0x03, 0x00, 0x0F, 0x01, 0xF4, 0x07};
  const Bytes memory{0x10, 0x20, 0x30, 0x40, 0xFF, 0x00, 0x7F, 0x80};
  for (char32_t separator : {U'.', U','}) {
    TMathParser used;
    used.setDecimalSeparator(separator);
    const Outcome first = run(used, [&] { return used.CalcFormula(text); });
    expectSame(first, run(used, [&] { return used.CalcFormula(text); }));
    TMathParser fresh;
    fresh.setDecimalSeparator(separator);
    expectSame(first, run(fresh, [&] { return fresh.CalcFormula(text); }));
  }
  TMathParser parser;
  for (int mode : {1, 2}) {
    const auto calc = [&] { return CalcParamFormula(parser, text, mode, 0, frame, memory); };
    expectSame(run(parser, calc), run(parser, calc));
  }
  return 0;
}
