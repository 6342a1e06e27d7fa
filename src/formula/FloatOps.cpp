/*
 * Wraps long double arithmetic so that faults raise EMathError instead of leaving infinities or
 * NaN. Each operation computes the plain result and passes it, with its operands, to checkResult,
 * which raises only when the fault came from finite or non-NaN operands; a NaN or infinity already
 * present passes through silently. Division tests for a zero divisor first. Power splits whole
 * exponents (repeated squaring) from fractional ones (exp of a logarithm).
 */
#include "formula/FloatOps.h"

#include <cmath>

namespace varmex::formula {

namespace {

// 2^63 bounds the int64 range: toInt64 accepts [-2^63, 2^63), and -2^63 itself converts exactly.
constexpr Extended kTwo63 = 9223372036854775808.0L;

[[noreturn]] void raiseOverflow() { throw EMathError{"Floating point overflow"}; }
[[noreturn]] void raiseInvalid() { throw EMathError{"Invalid floating point operation"}; }
[[noreturn]] void raiseZeroDivide() { throw EMathError{"Floating point division by zero"}; }

int64_t toInt64(Extended whole) {
  // Also rejects NaN: both comparisons are false.
  if (!(whole >= -kTwo63 && whole < kTwo63)) raiseInvalid();
  return static_cast<int64_t>(whole);
}

// Integer power by the bits of the exponent, squaring only while bits remain, so no needless overflow.
Extended intPower(Extended base, uint32_t exponent) {
  Extended result = 1;
  while (exponent > 0) {
    while ((exponent & 1) == 0) {
      exponent >>= 1;
      base = checkResult(base * base, base, base);
    }
    // Example: exponent 6 shifts to 3 with base b^2, result becomes b^2, then shifts to 1 with
    // base b^4, result becomes b^6.
    --exponent;
    result = checkResult(result * base, result, base);
  }
  return result;
}

}  // namespace

Extended checkResult(Extended result, Extended a, Extended b) {
  if (std::isnan(result) && !std::isnan(a) && !std::isnan(b)) raiseInvalid();
  if (std::isinf(result) && std::isfinite(a) && std::isfinite(b)) raiseOverflow();
  return result;
}

Extended checkedAdd(Extended a, Extended b) { return checkResult(a + b, a, b); }
Extended checkedSub(Extended a, Extended b) { return checkResult(a - b, a, b); }
Extended checkedMul(Extended a, Extended b) { return checkResult(a * b, a, b); }

Extended checkedDiv(Extended a, Extended b) {
  if (b == 0) {
    // 0/0 and NaN/0 are invalid operations; any other dividend over zero, infinity included, is a
    // division by zero.
    if (a == 0 || std::isnan(a)) raiseInvalid();
    raiseZeroDivide();
  }
  return checkResult(a / b, a, b);
}

Extended power(Extended base, Extended exponent) {
  if (exponent == 0) return 1;
  if (base == 0 && exponent > 0) return 0;
  // Whole exponents up to 2^31-1 fit the uint32 bit loop. A negative one inverts the power, so
  // 2^-3 gives 1/8, and 0^-2 becomes 1/0 and raises division by zero.
  if (std::trunc(exponent) == exponent && std::fabs(exponent) <= 2147483647.0L) {
    const auto bits = static_cast<uint32_t>(std::fabs(exponent));
    const Extended positive = intPower(base, bits);
    return exponent < 0 ? checkedDiv(1, positive) : positive;
  }
  if (std::isnan(base) || std::isnan(exponent)) return base + exponent;
  if (base < 0) raiseInvalid();
  if (base == 0) raiseZeroDivide();  // ln(0) with a negative exponent
  const Extended product = checkedMul(exponent, std::log(base));
  // Passing product as an operand makes an infinite exp of a finite product raise overflow.
  return checkResult(std::exp(product), product, 0);
}

int64_t roundToInt64(Extended value) { return toInt64(std::nearbyint(value)); }
int64_t truncToInt64(Extended value) { return toInt64(std::trunc(value)); }

}  // namespace varmex::formula
