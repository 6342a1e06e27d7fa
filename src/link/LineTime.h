#pragma once
#include <cstddef>
#include <cstdint>

namespace varmex {

// The time bytes take on the serial line: ten bit times each (start bit, eight data bits, stop bit).
constexpr int64_t lineTimeUs(int rate, size_t bytes) {
  return static_cast<int64_t>(bytes) * 10'000'000 / (rate > 0 ? rate : 1);
}
// The same in whole milliseconds, rounded up.
constexpr int lineTimeMs(int rate, size_t bytes) { return static_cast<int>((lineTimeUs(rate, bytes) + 999) / 1000); }

}  // namespace varmex
