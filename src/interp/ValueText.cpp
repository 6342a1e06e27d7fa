#include "interp/ValueText.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace varmex {

namespace {

constexpr int kDigits = 15;

std::string scientific(const std::string& digits, int exponent, bool negative, char sep) {
  std::string out = negative ? "-" : "";
  out += digits[0];
  if (digits.size() > 1) out += sep + digits.substr(1);
  return out + "E" + std::to_string(exponent);
}

std::string plain(const std::string& digits, int exponent, bool negative, char sep) {
  std::string out = negative ? "-" : "";
  if (exponent < 0) return out + "0" + sep + std::string(-exponent - 1, '0') + digits;
  const size_t whole = static_cast<size_t>(exponent) + 1;
  if (digits.size() <= whole) return out + digits + std::string(whole - digits.size(), '0');
  return out + digits.substr(0, whole) + sep + digits.substr(whole);
}

}  // namespace

std::string generalText(Extended v, char decimalSeparator) {
  if (std::isnan(v)) return "NAN";
  if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
  if (v == 0) return "0";  // also -0: a rounded tiny negative shows as 0
  // to_chars rounds to 15 significant digits and, unlike printf, ignores the C locale.
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, kDigits - 1);
  const std::string text(buf, res.ptr);
  const size_t e = text.find('e');
  std::string digits = text.substr(0, 1) + (e > 2 ? text.substr(2, e - 2) : "");
  const int exponent = std::stoi(text.substr(e + 1));
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const bool negative = v < 0;
  if (exponent < -5 || exponent >= kDigits) return scientific(digits, exponent, negative, decimalSeparator);
  return plain(digits, exponent, negative, decimalSeparator);
}

std::string hundredthsText(int64_t hundredths, char decimalSeparator) {
  // Up to 15 digits the value needs no rounding to significant digits.
  constexpr int64_t kExact = 1'000'000'000'000'000;
  if (hundredths >= kExact || hundredths <= -kExact) return generalText(hundredths / 100.0L, decimalSeparator);
  const uint64_t magnitude = static_cast<uint64_t>(hundredths < 0 ? -hundredths : hundredths);
  std::string out = hundredths < 0 ? "-" : "";
  out += std::to_string(magnitude / 100);
  const int fraction = static_cast<int>(magnitude % 100);
  if (fraction != 0) {
    out += decimalSeparator;
    out += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) out += static_cast<char>('0' + fraction % 10);
  }
  return out;
}

int64_t nearest(Extended v) {
  // 2^63 is exact in every floating type; anything at or beyond it has no 64-bit neighbour.
  constexpr Extended kLimit = 9223372036854775808.0L;
  const Extended r = std::rint(v);  // the default rounding mode: halves to even
  if (!std::isfinite(r) || r >= kLimit || r < -kLimit) throw std::range_error("value out of integer range");
  return static_cast<int64_t>(r);
}

}  // namespace varmex
