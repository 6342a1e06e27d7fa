#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace varmex {

using Bytes = std::vector<uint8_t>;

// "AA 03 00" style text, upper case, blank separated.
std::string toHex(const Bytes& bytes);
// Parses hex text such as "AA0403" or "AA 04 03"; blanks are ignored.
// Returns false on an odd digit count or a non-hex character.
bool parseHex(const std::string& text, Bytes& out);

}  // namespace varmex
