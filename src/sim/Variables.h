#pragma once
#include <cstdint>
#include <string>

#include "core/Bytes.h"
#include "sim/HeaterModel.h"

namespace varmex::sim {

constexpr uint8_t kEndFlag = 0x08;
constexpr uint8_t kNoValue = 0x10;

// A variable frame as the unit sends it: the value's four bytes low byte first in bytes 9..12, the kind in
// bits 0..2 of the type byte together with `flags` (end flag, no-value).
Bytes buildVariableAnswer(uint8_t group, const std::string& name, uint8_t kind, uint8_t flags, uint32_t address,
                          uint32_t raw);

// The unit's answer to a variable read `request` (a good 15-byte frame): the named value, or a no-value
// answer for a name or address the unit does not know.
//   UBR supply voltage (single), IDH product code and serial number, SCA/SCN/SCF/SCI/SCB start counters,
//   WTA/WTW work and wait seconds, WTS seconds at the power level given by the address, Cyc at address 3
//   the first and last power level (bytes 2 and 3), BBx the fault log, two addresses per entry.
Bytes answerVariable(const Bytes& request, const HeaterModel& model, const Personality& personality);

}  // namespace varmex::sim
