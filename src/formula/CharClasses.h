#pragma once

namespace varmex::formula {

// Character classes of the formula language. Codes 192..255 (U+00C0..U+00FF) count as letters in names.
inline bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
inline bool isAsciiLetter(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'); }
inline bool isNameStart(char32_t c) { return isAsciiLetter(c) || c == U'_'; }
inline bool isIdentStart(char32_t c) { return isNameStart(c) || (c >= 192 && c <= 255); }
inline bool isIdentChar(char32_t c) { return isIdentStart(c) || isDigit(c); }
inline char32_t asciiUpper(char32_t c) { return c >= U'a' && c <= U'z' ? c - 32 : c; }

// Only these may follow a literal or a constant.
inline bool isTerminator(char32_t c) {
  switch (c) {
    case U'&': case U')': case U'*': case U'+': case U'-': case U'/':
    case U'<': case U'=': case U'>': case U'^': case U'|':
      return true;
    default:
      return c <= 32;
  }
}

// Where a sum or a relation may end.
inline bool isClosing(char32_t c) {
  return c == 0 || c == U')' || c == U',' || c == U'<' || c == U'=' || c == U'>';
}

}  // namespace varmex::formula
