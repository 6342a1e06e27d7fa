#pragma once
#include <string_view>

#include "formula/TMathParser.h"

namespace varmex::formula {

// The built-in functions, in the order they are tried; the position is the function number.
inline constexpr std::u32string_view kBuiltinNames[] = {
    U"ARCTAN", U"COS", U"SIN",   U"TAN",   U"ABS",    U"EXP",    U"LN",   U"LOG", U"SQRT",
    U"SQR",    U"INT", U"FRAC",  U"TRUNC", U"ROUND",  U"ARCSIN", U"ARCCOS", U"SIGN", U"NOT"};
inline constexpr int kBuiltinCount = sizeof kBuiltinNames / sizeof kBuiltinNames[0];

// Computes built-in `number` of `arg`. Returns 0 on success; otherwise the engine's error code (103 to
// 106), in which case `result` is the argument itself.
int computeBuiltin(int number, Extended arg, Extended& result);

}  // namespace varmex::formula
