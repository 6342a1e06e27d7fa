/*
 * Checks a baud rate against fifteen fixed standard rates; a value such as 2100 is not among them.
 */
#include "core/Port.h"

#include <algorithm>
#include <array>

namespace varmex {

bool isStandardRate(int rate) {
  static constexpr std::array<int, 15> rates = {110,   300,   600,   1200,   2400,   4800,   9600,  14400,
                                                19200, 38400, 56000, 57600, 115200, 128000, 256000};
  return std::find(rates.begin(), rates.end(), rate) != rates.end();
}

}  // namespace varmex
