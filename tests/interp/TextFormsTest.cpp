/*
 * Tests the text the interpreter gives numbers and the rounding it relies on. generalText keeps at
 * most fifteen significant digits, drops trailing zeros and takes its decimal separator as an
 * argument. hundredthsText, given a count of hundredths, must read exactly as generalText of that
 * count divided by 100. nearest rounds halves to even and throws range_error when the result
 * cannot be an int64_t.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "interp/Interpreter.h"
#include "interp/ValueText.h"

using namespace varmex;

namespace {

// Exponent form starts where fifteen digits no longer hold the value: 123456789012345 stays plain,
// 1e15 becomes "1E15". At the small end 0.00001 stays plain and 0.000001 becomes "1E-6". Negative
// zero prints with no sign.
TEST(GeneralText, FifteenSignificantDigitsWithoutTrailingZeros) {
  const std::pair<Extended, const char*> cases[] = {
      {21.5L, "21.5"},
      {1000, "1000"},
      {0.24L, "0.24"},
      {-200, "-200"},
      {0, "0"},
      {-0.0L, "0"},
      {1.0L / 3, "0.333333333333333"},
      {2.0L / 3, "0.666666666666667"},
      {-2.0L / 3, "-0.666666666666667"},
      {99999999999999.99L, "100000000000000"},  // rounds up to fifteen digits
      {123456789012345.0L, "123456789012345"},
      {1e15L, "1E15"},
      {1.5e20L, "1.5E20"},
      {0.00001L, "0.00001"},
      {0.000001L, "1E-6"},
      {-1.25e-7L, "-1.25E-7"},
      {std::numeric_limits<Extended>::quiet_NaN(), "NAN"},
      {std::numeric_limits<Extended>::infinity(), "INF"},
      {-std::numeric_limits<Extended>::infinity(), "-INF"},
  };
  // The expected text is streamed as the failure message, so a failing case names itself.
  for (const auto& [value, text] : cases) EXPECT_EQ(generalText(value, '.'), text) << text;
  // The separator replaces the point in exponent form too, as "1,5E20" shows.
  EXPECT_EQ(generalText(-0.5L, ','), "-0,5");
  EXPECT_EQ(generalText(1.5e20L, ','), "1,5E20");
}

TEST(GeneralText, HundredthsReadTheSameAsTheirValue) {
  // The samples include values past fifteen digits, where both functions have to round the same
  // way, and INT64_MIN.
  std::vector<int64_t> samples{0,
                               1,
                               -1,
                               5,
                               10,
                               24,
                               99,
                               100,
                               101,
                               -250,
                               3276799,
                               -6553600,
                               999999999999999,
                               -999999999999999,
                               1000000000000000,
                               1234567890123456789,
                               INT64_MIN};
  // Since 7 and 100 share no factor, each run of 100 steps meets every remainder modulo 100, so
  // all two-digit endings are covered with both signs.
  for (int64_t k = -2000; k <= 2000; k += 7) samples.push_back(k);
  for (int64_t k : samples) {
    // hundredthsText works from the integer, while the expected text comes from long double
    // division.
    EXPECT_EQ(hundredthsText(k, '.'), generalText(k / 100.0L, '.')) << k;
    EXPECT_EQ(hundredthsText(k, ','), generalText(k / 100.0L, ',')) << k;
  }
}

// 2.5 goes to 2, 3.5 to 4 and -2.5 to -2, each to its even neighbour, and -0.4 goes to 0.
TEST(Nearest, HalvesGoToTheEvenNeighbourAndHopelessValuesThrow) {
  EXPECT_EQ(nearest(2.5L), 2);
  EXPECT_EQ(nearest(3.5L), 4);
  EXPECT_EQ(nearest(-2.5L), -2);
  EXPECT_EQ(nearest(-0.4L), 0);
  // -2^63 fits exactly as the lowest int64_t, but 2^63 is one past the highest and throws, as NaN
  // and infinity do.
  EXPECT_EQ(nearest(-9223372036854775807.0L - 1), std::numeric_limits<int64_t>::min());
  EXPECT_THROW(nearest(9223372036854775808.0L), std::range_error);
  EXPECT_THROW(nearest(std::numeric_limits<Extended>::quiet_NaN()), std::range_error);
  EXPECT_THROW(nearest(-std::numeric_limits<Extended>::infinity()), std::range_error);
}

}  // namespace
