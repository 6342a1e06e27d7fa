/*
 * Builds and checks the protocol's two frame layouts. Both end in a CRC-16 taken from a
 * compile-time table. Command frames carry it high byte first after the payload, and variable
 * frames carry it low byte first in bytes 13 and 14. Variable values are packed and decoded by the
 * kind in the type byte's low three bits.
 */
#include "link/FrameCodec.h"

#include <array>
#include <cmath>
#include <cstring>

namespace varmex {

namespace {

constexpr std::array<uint16_t, 256> makeCrcTable() {
  std::array<uint16_t, 256> table{};
  for (int i = 0; i < 256; ++i) {
    uint16_t crc = static_cast<uint16_t>(i);
    // Each entry is the byte shifted through eight rounds of the reflected polynomial 0xA001, so
    // frameCrc handles a whole byte per lookup.
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001) : crc >> 1;
    table[i] = crc;
  }
  return table;
}

constexpr auto kCrcTable = makeCrcTable();

}  // namespace

uint16_t frameCrc(const uint8_t* bytes, size_t count) {
  // The register starts at 0xFFFF, so an empty range yields 0xFFFF.
  uint16_t crc = 0xFFFF;
  for (size_t i = 0; i < count; ++i) crc = static_cast<uint16_t>((crc >> 8) ^ kCrcTable[(crc ^ bytes[i]) & 0xFF]);
  return crc;
}

Bytes buildCommandFrame(uint8_t sender, uint16_t command, const Bytes& payload) {
  Bytes frame;
  frame.reserve(payload.size() + 7);
  frame.push_back(kStartByte);
  frame.push_back(sender);
  frame.push_back(static_cast<uint8_t>(payload.size()));
  frame.push_back(static_cast<uint8_t>(command >> 8));
  frame.push_back(static_cast<uint8_t>(command & 0xFF));
  frame.insert(frame.end(), payload.begin(), payload.end());
  // The CRC covers the start byte, header and payload (n + 5 bytes) and is appended high byte
  // first.
  const uint16_t crc = frameCrc(frame, frame.size());
  frame.push_back(static_cast<uint8_t>(crc >> 8));
  frame.push_back(static_cast<uint8_t>(crc & 0xFF));
  return frame;
}

// std::nearbyint follows the current rounding mode, which by default sends halves to the even
// neighbour: 2.5 gives 2 and 3.5 gives 4.
int64_t roundHalfEven(double v) { return static_cast<int64_t>(std::nearbyint(v)); }

Bytes buildVariableFrame(const std::string& group, const std::string& name, uint8_t typ, uint32_t addr, double val) {
  Bytes frame(kVariableFrameSize, 0);
  frame[0] = kStartByte;
  // Only the group's first character is sent, and the name is cut or zero-padded to three bytes.
  frame[1] = group.empty() ? 0 : static_cast<uint8_t>(group[0]);
  for (size_t i = 0; i < 3; ++i) frame[2 + i] = i < name.size() ? static_cast<uint8_t>(name[i]) : 0;
  frame[5] = typ;
  frame[6] = addr & 0xFF;
  frame[7] = (addr >> 8) & 0xFF;
  frame[8] = (addr >> 16) & 0xFF;
  const int64_t r = roundHalfEven(val);
  // Kinds 1 and 2 fill only byte 12, and kinds 3 and 4 fill bytes 11 (low) and 12. Kinds 5 and 6
  // fill bytes 9 to 12, low first, and kind 7 stores the rounded value as a single.
  switch (typ & 7) {
    case 0:
      frame[9] = frame[10] = frame[11] = frame[12] = 0xFF;
      break;
    case 1:
    case 2:
      frame[12] = r & 0xFF;
      break;
    case 3:
    case 4:
      frame[11] = r & 0xFF;
      frame[12] = (r >> 8) & 0xFF;
      break;
    case 5:
    case 6:
      for (int i = 0; i < 4; ++i) frame[9 + i] = (r >> (8 * i)) & 0xFF;
      break;
    case 7: {
      const float single = static_cast<float>(r);
      uint32_t bits;
      std::memcpy(&bits, &single, 4);
      for (int i = 0; i < 4; ++i) frame[9 + i] = (bits >> (8 * i)) & 0xFF;
      break;
    }
  }
  const uint16_t crc = frameCrc(frame, 13);
  // Unlike command frames, the variable frame stores its CRC low byte first.
  frame[13] = crc & 0xFF;
  frame[14] = crc >> 8;
  return frame;
}

bool commandFrameCrcGood(const Bytes& frame) {
  if (frame.size() < 7) return false;
  const size_t n = frame[2];
  if (frame.size() < n + 7) return false;
  const uint16_t got = static_cast<uint16_t>(frame[n + 5] << 8 | frame[n + 6]);
  return got == frameCrc(frame, n + 5);
}

bool variableFrameCrcGood(const Bytes& frame) {
  if (frame.size() < kVariableFrameSize) return false;
  const uint16_t got = static_cast<uint16_t>(frame[13] | frame[14] << 8);
  return got == frameCrc(frame, 13);
}

float ConvertToFloat(uint8_t b3, uint8_t b2, uint8_t b1, uint8_t b0) {
  const uint8_t bytes[4] = {b3, b2, b1, b0};
  uint32_t bits = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                  static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
  float f;
  std::memcpy(&f, &bits, 4);
  return f;
}

double decodeVariableValue(int kind, const uint8_t* v) {
  const uint32_t u32 = static_cast<uint32_t>(v[0]) | static_cast<uint32_t>(v[1]) << 8 |
                       static_cast<uint32_t>(v[2]) << 16 | static_cast<uint32_t>(v[3]) << 24;
  switch (kind & 7) {
    case 1:
      return v[0];
    case 2:
      // Example: byte 200 reads as 200 - 256 = -56.
      return v[0] > 127 ? v[0] - 256 : v[0];
    case 3:
      return v[0] + 256 * v[1];
    case 4: {
      const int x = v[0] + 256 * v[1];
      return x > 32767 ? x - 65536 : x;
    }
    case 5:
      return u32;
    case 6:
      return static_cast<int32_t>(u32);
    case 7:
      return ConvertToFloat(v[0], v[1], v[2], v[3]);
    default:
      return 0;
  }
}

}  // namespace varmex
