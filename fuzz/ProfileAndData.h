#pragma once
// Inputs of the targets that need a profile and some bytes for it: the profile's text, a NUL, then the bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/Bytes.h"
#include "core/TextCodec.h"
#include "profiles/ProfileText.h"

namespace varmex::fuzz {

struct ProfileAndData {
  ProfileText profile;
  Bytes data;

  ProfileAndData(const uint8_t* input, size_t size) {
    const std::string text(reinterpret_cast<const char*>(input), size);
    const size_t nul = text.find('\0');
    profile = joinProfileLines(decodeTextFile(text.substr(0, nul)), "fuzz.pfl");
    if (nul != std::string::npos) data.assign(input + nul + 1, input + size);
  }
};

inline void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace varmex::fuzz
