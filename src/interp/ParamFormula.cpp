/*
 * Evaluates profile formulas over received bytes. CalcParamFormula picks the source: the declared
 * part of a frame from frameData, or the memory image. ReplacePlaceholder swaps each aN for its
 * byte's decimal value, and the cleared engine then computes the text.
 */
#include "interp/ParamFormula.h"

#include <algorithm>

namespace varmex {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::span<const uint8_t> frameData(const Bytes& frame) {
  constexpr size_t kHeader = 5;  // AA, sender, payload length, command high, command low
  // Under three bytes there is no length byte to cut by, so the whole packet is returned.
  if (frame.size() < 3) return frame;
  // Example: a 12-byte packet declaring n = 3 yields its first 8 bytes, leaving out the CRC and
  // any extra bytes.
  return std::span<const uint8_t>(frame).first(std::min(frame.size(), kHeader + frame[2]));
}

std::string ReplacePlaceholder(const std::string& formula, std::span<const uint8_t> source, long long shift) {
  std::string out;
  out.reserve(formula.size() + 8);
  const size_t size = formula.size();
  for (size_t i = 0; i < size;) {
    if (formula[i] != 'a' || i + 1 >= size || !isDigit(formula[i + 1])) {
      out += formula[i++];
      continue;
    }
    size_t end = i + 1;
    long long number = 0;
    bool fits = true;
    for (; end < size && isDigit(formula[end]); ++end) {
      number = number * 10 + (formula[end] - '0');
      // Saturating stops number overflowing on long digit runs, and fits then keeps the
      // placeholder as text.
      if (number > 2147483647) fits = false, number = 2147483648;  // saturate; leading zeros still allowed
    }
    // Example: in mode 1 with offset 0, a1 reads element 5, the first payload byte.
    const long long index = number + shift;
    if (!fits || index < 0 || index >= static_cast<long long>(source.size())) {
      out.append(formula, i, end - i);
    } else {
      out += std::to_string(source[static_cast<size_t>(index)]);
    }
    i = end;
  }
  return out;
}

Extended CalcParamFormula(TMathParser& parser, const std::string& formula, int mode, int offset, const Bytes& data,
                          const Bytes& memoryImage) {
  const std::string text = mode == 1 ? ReplacePlaceholder(formula, frameData(data), 4LL + offset)
                                     : ReplacePlaceholder(formula, memoryImage, offset);
  // Cleared here so GetError afterwards reports only this formula's error.
  parser.ClearError();
  return parser.CalcFormula(text);
}

}  // namespace varmex
