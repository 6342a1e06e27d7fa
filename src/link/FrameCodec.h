#pragma once
#include <cstdint>
#include <string>

#include "core/Bytes.h"

namespace varmex {

constexpr uint8_t kStartByte = 0xAA;
constexpr uint8_t kOwnSender = 0x03;       // every frame the program sends
constexpr uint8_t kLinkCheckSender = 0x02;
constexpr size_t kVariableFrameSize = 15;
constexpr size_t kMaxSentPayload = 122;    // a sent command frame is at most 129 bytes

// CRC-16/MODBUS over the first `count` bytes.
uint16_t frameCrc(const uint8_t* bytes, size_t count);
inline uint16_t frameCrc(const Bytes& bytes, size_t count) { return frameCrc(bytes.data(), count); }

// AA, sender, n, command high, command low, payload, CRC high, CRC low.
Bytes buildCommandFrame(uint8_t sender, uint16_t command, const Bytes& payload);
// The 15-byte variable frame; the value is encoded by the kind in bits 0..2 of `typ`.
Bytes buildVariableFrame(const std::string& group, const std::string& name, uint8_t typ, uint32_t addr, double val);

// True when the command frame's two bytes after the payload (high first) match its CRC.
bool commandFrameCrcGood(const Bytes& frame);
// True when bytes 13 (low) and 14 (high) match the CRC over bytes 0..12.
bool variableFrameCrcGood(const Bytes& frame);

// The value of a received variable frame of `kind` from its bytes 9..12.
double decodeVariableValue(int kind, const uint8_t* value4);
// The single whose bytes in memory, from the lowest address, are b3, b2, b1, b0.
float ConvertToFloat(uint8_t b3, uint8_t b2, uint8_t b1, uint8_t b0);

// Nearest integer, halves going to the even neighbour.
int64_t roundHalfEven(double v);

}  // namespace varmex
