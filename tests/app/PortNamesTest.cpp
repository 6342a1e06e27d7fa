#include <gtest/gtest.h>

#include "link/PortNames.h"

namespace varmex {
namespace {

TEST(PortNames, NumbersSortByValueSoTheNewestAdapterIsLast) {
  const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> cases = {
      {{"COM10", "COM2", "COM1"}, {"COM1", "COM2", "COM10"}},
      {{"/dev/ttyUSB10", "/dev/ttyS0", "/dev/ttyUSB2", "/dev/ttyACM0"},
       {"/dev/ttyACM0", "/dev/ttyS0", "/dev/ttyUSB2", "/dev/ttyUSB10"}},
      {{"COM3", "COM03", "COM"}, {"COM", "COM03", "COM3"}},
      {{}, {}},
  };
  for (auto [given, expected] : cases) {
    sortPortNames(given);
    EXPECT_EQ(given, expected);
  }
}

}  // namespace
}  // namespace varmex
