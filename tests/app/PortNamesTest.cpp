/*
 * Checks how serial port names are ordered, and how Windows device paths are turned into the COM
 * names that are shown and compared.
 */
#include <gtest/gtest.h>

#include "link/PortNames.h"

namespace varmex {
namespace {

TEST(PortNames, NumbersSortByValueSoTheNewestAdapterIsLast) {
  // Names sort by prefix, then by numeric value, so COM10 comes after COM2; a bare "COM" comes
  // first, and COM03 precedes COM3.
  const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> cases = {
      {{"COM10", "COM2", "COM1"}, {"COM1", "COM2", "COM10"}},
      {{"/dev/ttyUSB10", "/dev/ttyS0", "/dev/ttyUSB2", "/dev/ttyACM0"},
       {"/dev/ttyACM0", "/dev/ttyS0", "/dev/ttyUSB2", "/dev/ttyUSB10"}},
      {{"COM3", "COM03", "COM"}, {"COM", "COM03", "COM3"}},
      {{}, {}},
  };
  // Each case is taken by value, so it can be sorted in place.
  for (auto [given, expected] : cases) {
    sortPortNames(given);
    EXPECT_EQ(given, expected);
  }
}

// COM3, COM10 and above as Windows' device paths, and names that are no COM port, which stay as they are.
TEST(PortNames, AWindowsDevicePathNamesTheComPortItOpens) {
  const std::pair<const char*, const char*> cases[] = {
      {"COM3", "COM3"},           {"\\\\.\\COM10", "COM10"}, {"//./COM256", "COM256"},
      {"com4", "COM4"},           {"\\\\.\\com12", "COM12"}, {"COM", "COM"},
      {"COMX", "COMX"},           {"/dev/ttyUSB0", "/dev/ttyUSB0"}, {"\\\\.\\CNCA0", "\\\\.\\CNCA0"},
      {"/dev/COM1", "/dev/COM1"}, {"", ""},
  };
  for (const auto& [given, shown] : cases) EXPECT_EQ(portDisplayName(given), shown) << given;
  // A device path matches its COM name, but other names are compared case-sensitively.
  EXPECT_TRUE(samePort("COM10", "\\\\.\\COM10"));
  EXPECT_FALSE(samePort("COM1", "COM10"));
  EXPECT_FALSE(samePort("/dev/ttyusb0", "/dev/ttyUSB0"));
}

}  // namespace
}  // namespace varmex
