#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Bytes.h"

namespace varmex::sim {

// How a simulated unit hands out its black box.
enum class BlackBoxForm {
  Statistics,  // command 42 (statistic entries) and command 43 (fault records)
  Memory,      // a memory block read with command 11, laid out for the profile's report lines
  Variables,   // the variable protocol: counters by name, the fault log as "BBx" entries
};

// One kind of heater control unit the simulator can play.
struct Personality {
  std::string name;         // chosen on the command line
  std::string profileName;  // the sample profile describing it (file name without ".pfl")
  std::string description;
  std::array<uint8_t, 5> version{};  // payload of the version answer
  int lineRate = 2400;
  bool exactRate = false;       // hears only exactly lineRate (a unit set to a custom rate), not within 2 %
  bool liquid = false;          // a liquid heater (coolant circuit) rather than an air heater
  bool variableFrames = false;  // also answers variable frames
  bool workTime = false;        // answers the work-time command (product types 6 and 10)
  BlackBoxForm blackBox = BlackBoxForm::Statistics;
  Bytes settings;  // the settings block at power-on
  int nominalVoltage = 12;
  uint16_t productCode = 0;
  uint32_t serialNumber = 0;
};

// Every personality, the default one first.
const std::vector<Personality>& personalities();
// The personality called `name` ("" gives the default one); nullptr when there is none.
const Personality* findPersonality(const std::string& name);
// "air, liquid, ..." for help texts and error messages.
std::string personalityNames();

}  // namespace varmex::sim
