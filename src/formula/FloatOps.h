#pragma once
#include <cstdint>

#include "formula/TMathParser.h"

namespace varmex::formula {

// The arithmetic of the engine with the faults a floating-point unit would trap made explicit: overflow
// and invalid operation raise EMathError instead of yielding infinities or NaN.
Extended checkedAdd(Extended a, Extended b);
Extended checkedSub(Extended a, Extended b);
Extended checkedMul(Extended a, Extended b);
// Fails (EMathError) on division by zero, 0/0 and overflow.
Extended checkedDiv(Extended a, Extended b);
// The "^" operator: 0 exponent gives 1, 0 base gives 0, whole exponents by repeated squaring, else
// exp(exponent * ln(base)).
Extended power(Extended base, Extended exponent);

// Nearest integer with halves to the even neighbour; EMathError outside the signed 64-bit range.
int64_t roundToInt64(Extended value);
// Toward zero; EMathError outside the signed 64-bit range.
int64_t truncToInt64(Extended value);

// Raises EMathError when `result` is an overflow or an invalid operation of finite or non-NaN operands.
Extended checkResult(Extended result, Extended a, Extended b);

}  // namespace varmex::formula
