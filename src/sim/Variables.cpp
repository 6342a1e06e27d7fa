/*
 * Answers the unit's variable-protocol reads. answerVariable takes the three-letter name and the
 * 24-bit address from the request. lookup maps them to a kind and a 32-bit value drawn from the
 * heater model, its counters or the personality. buildVariableAnswer packs the result into a
 * fixed-size frame carrying the request's group byte and a check value. A name or address lookup
 * rejects gets a frame with kind 0 and the no-value flag.
 */
#include "sim/Variables.h"

#include <cmath>
#include <cstring>
#include <optional>

#include "link/FrameCodec.h"
#include "sim/BlackBox.h"

namespace varmex::sim {

namespace {

struct Value {
  uint8_t kind;
  uint32_t raw;
  uint8_t flags = 0;
};

constexpr uint32_t kPowerLevels = 9;

uint32_t floatBits(float f) {
  uint32_t bits;
  std::memcpy(&bits, &f, 4);
  return bits;
}

// Negative seconds become 0 and fractions are cut.
uint32_t secs(double s) { return static_cast<uint32_t>(std::max(0.0, s)); }

std::optional<Value> counterValue(const std::string& name, const Counters& c) {
  if (name == "SCA") return Value{5, c.starts};
  if (name == "SCN") return Value{5, c.startsWithoutFault};
  if (name == "SCF") return Value{5, c.startsWithFault};
  if (name == "SCI") return Value{5, c.noIgnition};
  if (name == "SCB") return Value{5, c.powerBreaks};
  if (name == "WTA") return Value{5, secs(c.workSeconds)};
  if (name == "WTW") return Value{5, secs(c.waitSeconds)};
  return std::nullopt;
}

std::optional<Value> lookup(const std::string& name, uint32_t address, const HeaterModel& model,
                            const Personality& personality) {
  const Counters& c = model.counters();
  if (name == "UBR") return Value{7, floatBits(static_cast<float>(model.voltage()))};
  // The product code fills the low 16 bits and the serial number's low 16 bits the high ones.
  if (name == "IDH") return Value{5, personality.productCode | (personality.serialNumber & 0xFFFF) << 16};
  if (auto v = counterValue(name, c)) return v;
  if (name == "WTS") {
    // Addresses 0 to 9 index powerSeconds; anything above gets no value.
    if (address > kPowerLevels) return std::nullopt;
    return Value{5, secs(c.powerSeconds[address])};
  }
  if (name == "Cyc") {
    if (address != 3) return std::nullopt;
    return Value{5, kPowerLevels << 24};  // levels 0 .. 9: byte 2 the first, byte 3 the last
  }
  if (name == "BBx") {
    const auto log = variableFaultLog(c, personality.liquid);
    // Two addresses per entry, and addresses past the end repeat the last entry: address 9 with
    // three entries gives min(4, 2) = entry 2, and being odd, its raw word.
    const size_t entry = std::min<size_t>(address / 2, log.size() - 1);
    const LogEntry& e = log[entry];
    // Only the last entry carries the end flag.
    const bool last = entry + 1 == log.size();
    const uint8_t flags = last ? kEndFlag : 0;
    if (address % 2 == 0) {
      // An even address gives the entry's three name characters, low byte first, with its kind in
      // the top byte.
      const uint32_t word = static_cast<uint8_t>(e.name[0]) | static_cast<uint8_t>(e.name[1]) << 8 |
                            static_cast<uint8_t>(e.name[2]) << 16 | static_cast<uint32_t>(e.kind) << 24;
      return Value{5, word, flags};
    }
    return Value{5, e.raw, flags};
  }
  return std::nullopt;
}

}  // namespace

Bytes buildVariableAnswer(uint8_t group, const std::string& name, uint8_t kind, uint8_t flags, uint32_t address,
                          uint32_t raw) {
  Bytes f(kVariableFrameSize, 0);
  f[0] = kStartByte;
  f[1] = group;
  // A name shorter than three characters is padded with zero bytes.
  for (size_t i = 0; i < 3; ++i) f[2 + i] = i < name.size() ? static_cast<uint8_t>(name[i]) : 0;
  f[5] = static_cast<uint8_t>((kind & 7) | flags);
  // Address and value both go low byte first.
  for (int i = 0; i < 3; ++i) f[6 + i] = static_cast<uint8_t>((address >> (8 * i)) & 0xFF);
  for (int i = 0; i < 4; ++i) f[9 + i] = static_cast<uint8_t>((raw >> (8 * i)) & 0xFF);
  // frameCrc over the first 13 bytes gives the value stored in bytes 13 and 14, low byte first.
  const uint16_t crc = frameCrc(f, 13);
  f[13] = static_cast<uint8_t>(crc & 0xFF);
  f[14] = static_cast<uint8_t>(crc >> 8);
  return f;
}

Bytes answerVariable(const Bytes& request, const HeaterModel& model, const Personality& personality) {
  const std::string name(request.begin() + 2, request.begin() + 5);
  // The three address bytes come low byte first: 01 02 00 gives 0x0201 = 513.
  const uint32_t address = request[6] | request[7] << 8 | request[8] << 16;
  if (auto v = lookup(name, address, model, personality))
    return buildVariableAnswer(request[1], name, v->kind, v->flags, address, v->raw);
  return buildVariableAnswer(request[1], name, 0, kNoValue, address, 0);
}

}  // namespace varmex::sim
