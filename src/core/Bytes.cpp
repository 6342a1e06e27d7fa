/*
 * Converts bytes to and from hexadecimal text.
 */
#include "core/Bytes.h"

#include <cctype>

namespace varmex {

std::string toHex(const Bytes& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 3);
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i) out += ' ';
    // Each byte becomes two digits, from its high and low four bits: 0xA5 gives "A5".
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}

bool parseHex(const std::string& text, Bytes& out) {
  out.clear();
  int high = -1;
  for (unsigned char c : text) {
    if (std::isspace(c)) continue;
    int v;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    else return false;
    // A digit waits for its partner, so "A 5" still gives 0xA5; a digit left over means an odd
    // count and the result is false.
    if (high < 0) {
      high = v;
    } else {
      out.push_back(static_cast<uint8_t>(high * 16 + v));
      high = -1;
    }
  }
  return high < 0;
}

}  // namespace varmex
