/*
 * Evaluates the built-in formula functions by number, the number being the position in
 * kBuiltinNames. computeBuiltin first rejects arguments outside a function's domain with codes 103
 * to 105. It then computes through the checked float operations, and any EMathError they raise
 * becomes 106.
 */
#include "formula/Builtins.h"

#include <cmath>
#include <numbers>

#include "formula/FloatOps.h"

namespace varmex::formula {

namespace {

constexpr Extended kHalfPi = std::numbers::pi_v<Extended> / 2;

// The shared step of ARCSIN and ARCCOS: x / sqrt(1 - x*x), failing like the FPU would.
Extended arcRatio(Extended x) {
  const Extended square = checkedMul(x, x);
  const Extended rest = checkedSub(1, square);
  if (rest < 0) throw EMathError{"Invalid floating point operation"};
  return checkedDiv(x, std::sqrt(rest));
}

Extended compute(int number, Extended x) {
  switch (number) {
    case 0: return std::atan(x);
    case 1: return std::cos(x);
    case 2: return std::sin(x);
    case 3: return std::sin(x) / std::cos(x);  // cos == 0 is tested before
    case 4: return std::fabs(x);
    case 5: return std::exp(x);
    case 6: return std::log(x);
    case 7: return std::log(x) / std::log(Extended{10});
    case 8: return std::sqrt(x);
    case 9: return checkedMul(x, x);
    case 10:
    // INT and ROUND share one branch, so INT also rounds to the nearest integer.
    case 13: return static_cast<Extended>(roundToInt64(x));
    case 11: return x - std::trunc(x);
    case 12: return static_cast<Extended>(truncToInt64(x));
    // x = 1 is answered directly because its ratio would divide by zero.
    case 14: return x == 1 ? kHalfPi : std::atan(arcRatio(x));
    case 15: return x == 1 ? Extended{0} : checkedSub(kHalfPi, std::atan(arcRatio(x)));
    // Zero returns x itself, so -0 keeps its sign.
    case 16: return x > 0 ? Extended{1} : x < 0 ? Extended{-1} : x;
    // Bitwise complement of the truncated value: 5.7 truncates to 5 and gives -6.
    case 17: return static_cast<Extended>(~truncToInt64(x));
  }
  return x;
}

}  // namespace

int computeBuiltin(int number, Extended arg, Extended& result) {
  result = arg;
  // Every error return leaves result equal to arg, as set above.
  if (number == 3 && std::cos(arg) == 0) return 103;
  if ((number == 6 || number == 7) && arg <= 0) return 105;
  if (number == 8 && arg < 0) return 104;
  try {
    result = checkResult(compute(number, arg), arg, 0);
  } catch (const EMathError&) {
    result = arg;
    return 106;
  }
  return 0;
}

}  // namespace varmex::formula
