#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Bytes.h"
#include "sim/HeaterModel.h"

namespace varmex::sim {

// The black box of the simulated unit, in the three forms the tool reads.

// Statistic entry identifiers (command 42) and fault-record identifiers (command 43).
namespace StatId {
constexpr uint32_t Starts = 1, StartsWithoutFault = 3, StartsWithFault = 4, PowerBreaks = 6, WorkTime = 7,
                   PowerTimeFirst = 8, WaitTime = 19, FirstAttempt = 20, SecondAttempt = 21, NoIgnition = 22,
                   LowMode = 23, MiddleMode = 24, HighMode = 25;
constexpr uint32_t RecordMarker = 0xFA, FaultCode = 24, Stage = 1, Mode = 2, TotalWork = 3, ModeWork = 4, Voltage = 5,
                   Flame = 6, FlameBreaks = 38, Liquid = 40, Overheat = 41;
}  // namespace StatId

constexpr int kStatisticEntries = 31;  // 1 + 31 * 8 = 249, the longest payload the tool accepts

// Payload of the statistics answer: 3, then the entries (identifier and signed value, 32 bits, high first).
Bytes statisticsPayload(const Counters& counters);
// Payload of the answer to the fault-record request at `address` (17 per record, newest record first):
// 3, then the marker entry (identifier 0xFA) and the record's entries; past the last record an entry without
// the marker says the records have ended.
Bytes faultRecordPayload(const Counters& counters, int address);

constexpr uint8_t kMemoryBlackBoxKind = 5;
constexpr size_t kMemorySize = 64;
// The unit's memory as command 11 reads it: byte 2 holds the black-box kind, then the counters (32 bits, high
// first): 4 starts, 8 without fault, 12 with fault, 16 work time s, 20 wait time s, 24/28/32 seconds in low,
// middle and high mode, 36/40/44 starts in those modes; 48 last fault code, 49 failed ignitions,
// 50 flame breaks, 51 power breaks (bytes); 52-53 product code; 54-56 serial number.
Bytes memoryImage(const Counters& counters, const Personality& personality);

// One entry of the variable-protocol fault log: a three-letter name, a value kind and the value's four bytes.
struct LogEntry {
  std::string name;
  uint8_t kind = 0;
  uint32_t raw = 0;
};
// The fault log read as "BBx": per fault record "CdF" and the conditions (eight entries for an air heater, nine for
// a liquid one), newest first, closed by "End".
std::vector<LogEntry> variableFaultLog(const Counters& counters, bool liquid);

}  // namespace varmex::sim
