/*
 * Builds the simulated unit's black-box data in three byte forms: a statistics answer, a
 * fault-record answer and a 64-byte memory image, plus a named-entry fault log. All the numbers
 * come from one Counters object. Multi-byte values are written high byte first by put32 and
 * putEntry, and times in seconds are clamped to zero and cut to whole seconds.
 */
#include "sim/BlackBox.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace varmex::sim {

namespace {

void put32(Bytes& b, uint32_t v) {
  // Writes the value high byte first, e.g. 0x01020304 becomes 01 02 03 04.
  for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<uint8_t>((v >> shift) & 0xFF));
}

void putEntry(Bytes& b, uint32_t id, int64_t value) {
  put32(b, id);
  // The value is cut to 32 signed bits, so -1 is sent as FF FF FF FF.
  put32(b, static_cast<uint32_t>(static_cast<int32_t>(value)));
}

// Negative times become 0 and fractions are dropped, e.g. 12.9 becomes 12.
uint32_t seconds(double s) { return static_cast<uint32_t>(std::max(0.0, s)); }

uint32_t floatBits(float f) {
  uint32_t bits;
  // Copies the float's four bytes unchanged, so the receiver gets its raw bit pattern.
  std::memcpy(&bits, &f, 4);
  return bits;
}

}  // namespace

Bytes statisticsPayload(const Counters& c) {
  Bytes p{3};
  putEntry(p, StatId::Starts, c.starts);
  putEntry(p, StatId::StartsWithoutFault, c.startsWithoutFault);
  putEntry(p, StatId::StartsWithFault, c.startsWithFault);
  putEntry(p, StatId::PowerBreaks, c.powerBreaks);
  putEntry(p, StatId::WorkTime, seconds(c.workSeconds));
  for (uint32_t level = 0; level < 10; ++level)
    putEntry(p, StatId::PowerTimeFirst + level, seconds(c.powerSeconds[level]));
  putEntry(p, StatId::WaitTime, seconds(c.waitSeconds));
  putEntry(p, StatId::FirstAttempt, c.firstAttempt);
  putEntry(p, StatId::SecondAttempt, c.secondAttempt);
  putEntry(p, StatId::NoIgnition, c.noIgnition);
  putEntry(p, StatId::LowMode, seconds(c.modeSeconds[0]));
  putEntry(p, StatId::MiddleMode, seconds(c.modeSeconds[1]));
  putEntry(p, StatId::HighMode, seconds(c.modeSeconds[2]));
  while (p.size() < 1 + 8 * kStatisticEntries) putEntry(p, 0, 0);  // unused slots
  return p;
}

Bytes faultRecordPayload(const Counters& c, int address) {
  Bytes p{3};
  // Only non-negative multiples of 17 name a record, e.g. 34 is index 2; any other address counts
  // as past the end.
  const int index = address >= 0 && address % 17 == 0 ? address / 17 : -1;
  if (index < 0 || index >= static_cast<int>(c.faults.size())) {
    // The answer is 3 followed by a single zero entry with no 0xFA marker, which tells the reader
    // that the records have ended.
    putEntry(p, 0, 0);
    return p;
  }
  // The newest record is last in faults, so index 0 reads faults.back() and index 2 reads the
  // third newest.
  const FaultRecord& r = c.faults[c.faults.size() - 1 - index];
  putEntry(p, StatId::RecordMarker, index);
  putEntry(p, StatId::FaultCode, r.code);
  putEntry(p, StatId::Stage, r.stage);
  putEntry(p, StatId::Mode, r.power);
  putEntry(p, StatId::TotalWork, r.totalWorkSeconds);
  putEntry(p, StatId::ModeWork, r.modeWorkSeconds);
  // The voltage is sent in hundredths, e.g. 12.34 V becomes 1234.
  putEntry(p, StatId::Voltage, std::lround(r.voltage * 100));
  putEntry(p, StatId::Flame, r.flame);
  putEntry(p, StatId::Liquid, r.liquid);
  putEntry(p, StatId::Overheat, r.overheat);
  putEntry(p, StatId::FlameBreaks, r.flameBreaks);
  return p;
}

Bytes memoryImage(const Counters& c, const Personality& personality) {
  Bytes m{0, 0, kMemoryBlackBoxKind, 1};
  for (uint32_t v : {c.starts, c.startsWithoutFault, c.startsWithFault, seconds(c.workSeconds), seconds(c.waitSeconds),
                     seconds(c.modeSeconds[0]), seconds(c.modeSeconds[1]), seconds(c.modeSeconds[2]), c.modeStarts[0],
                     c.modeStarts[1], c.modeStarts[2]})
    put32(m, v);
  // The newest fault's code is stored, cut to its low byte; with no faults the byte is 0.
  m.push_back(static_cast<uint8_t>(c.faults.empty() ? 0 : c.faults.back().code));
  // These counts are capped at 255, e.g. 300 is stored as 255.
  for (uint32_t v : {c.noIgnition, c.flameBreaks, c.powerBreaks}) m.push_back(static_cast<uint8_t>(std::min(v, 255u)));
  m.push_back(static_cast<uint8_t>(personality.productCode >> 8));
  m.push_back(static_cast<uint8_t>(personality.productCode & 0xFF));
  for (int shift = 16; shift >= 0; shift -= 8)
    m.push_back(static_cast<uint8_t>((personality.serialNumber >> shift) & 0xFF));
  // 57 bytes have been written at this point, and the rest of the 64 bytes are filled with zeros.
  m.resize(kMemorySize, 0);
  return m;
}

std::vector<LogEntry> variableFaultLog(const Counters& c, bool liquid) {
  std::vector<LogEntry> log;
  auto add = [&](const char* name, uint8_t kind, uint32_t raw) { log.push_back({name, kind, raw}); };
  // Walking backwards yields the newest record first.
  for (auto it = c.faults.rbegin(); it != c.faults.rend(); ++it) {
    const FaultRecord& r = *it;
    add("CdF", 5, static_cast<uint32_t>(r.code));
    add("WTA", 5, r.totalWorkSeconds);
    // Stage 3 is stored as the character code of '3', which is 51.
    add("Stg", 1, static_cast<uint32_t>('0' + r.stage));  // the stage as a character
    add("Phs", 1, static_cast<uint32_t>(r.power));
    // Only the low 16 bits are kept; the flame value in "TC1" is cut the same way, and "TS1" keeps
    // only 8 bits.
    add("TSt", 3, r.stageWorkSeconds & 0xFFFF);
    add("TPh", 5, r.modeWorkSeconds);
    add("VHt", 7, floatBits(static_cast<float>(r.voltage)));
    add("TC1", 4, static_cast<uint32_t>(r.flame) & 0xFFFF);
    if (liquid) add("TS1", 2, static_cast<uint32_t>(r.liquid) & 0xFF);
  }
  // With no fault records, the log holds only this closing entry.
  add("End", 0, 0);
  return log;
}

}  // namespace varmex::sim
