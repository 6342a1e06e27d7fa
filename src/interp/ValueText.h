#pragma once
#include <cstdint>
#include <string>

#include "formula/TMathParser.h"

namespace varmex {

// A value as the user reads it: up to 15 significant digits, no trailing zeros, plain notation from 1E-5
// up to 15 integer digits (scientific outside), `decimalSeparator` between the integer and the fraction.
std::string generalText(Extended v, char decimalSeparator);

// The general text of hundredths / 100, built straight from the integer (the column values are kept to two
// decimals, and this is the busiest text of the program).
std::string hundredthsText(int64_t hundredths, char decimalSeparator);

// The nearest integer, halves to the even neighbour. Throws std::range_error for a value with no such
// integer (not finite, or beyond 64 bits), which ends the interpretation of the frame.
int64_t nearest(Extended v);

}  // namespace varmex
