// Arbitrary program text, run without outward effects and with a step limit. INCLUDE(SELF) reads the
// program itself and every other name fails, so the fuzzer never touches the file system.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "formula/TMathParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  varmex::TMathParser parser;
  parser.setMaxSteps(2000);
  parser.setFileReader([&text](const std::string& name, std::string& bytes) {
    if (name != "SELF" && name != "self") return false;
    bytes = text;
    return true;
  });
  parser.OnParserError = [](varmex::TMathParser& p, int error, int, const std::string& place,
                            const std::string& message) {
    if (place.empty() || message.empty() || error != p.GetError()) __builtin_trap();
  };
  parser.LoadProgramText(text);
  try {
    parser.RunProgram(0);
  } catch (const std::exception&) {
  }
  parser.GetErrorPlace();
  return 0;
}
