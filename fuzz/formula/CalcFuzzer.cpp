// Arbitrary formula text through the evaluator and the placeholder bridge. Exceptions of the engine are
// part of its contract; anything else (a crash, a sanitizer report, a hang) is a fault.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "formula/TMathParser.h"
#include "interp/ParamFormula.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  varmex::TMathParser parser;
  for (char32_t separator : {U'.', U','}) {
    parser.setDecimalSeparator(separator);
    try {
      parser.CalcFormula(text);
    } catch (const std::exception&) {
    }
  }
  const varmex::Bytes frame{0xAA, 0x04, 0x03, 0x00, 0x0F, 0x01, 0xF4, 0x07};
  try {
    varmex::CalcParamFormula(parser, text, 1, 0, frame, {});
  } catch (const std::exception&) {
  }
  return 0;
}
