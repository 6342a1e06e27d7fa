#pragma once
#include <algorithm>
#include <cstdint>

#include "core/Bytes.h"

namespace varmex {

// Bounds-checked reading of one command frame: AA, sender, n, command high, command low, payload, CRC.
// The payload length is the declared n cut to what the packet really holds, so no read goes past it.
class ReceivedFrame {
 public:
  explicit ReceivedFrame(const Bytes& packet)
      : bytes(packet), n_(packet.size() < 5 ? 0 : std::min<int>(packet[2], static_cast<int>(packet.size()) - 5)) {}

  const Bytes& bytes;

  // Fewer than five bytes carry no command at all.
  bool hasCommand() const { return bytes.size() >= 5; }
  bool senderBit(int bit) const { return (bytes[1] >> bit) & 1; }
  int commandHigh() const { return bytes[3]; }
  int commandLow() const { return bytes[4]; }
  int n() const { return n_; }
  bool has(int k) const { return k >= 0 && k < n_; }
  // Payload byte k; 0 for a byte the answer did not carry.
  uint8_t p(int k) const { return has(k) ? bytes[5 + k] : 0; }
  int word(int k) const { return 256 * p(k) + p(k + 1); }

 private:
  int n_;
};

}  // namespace varmex
