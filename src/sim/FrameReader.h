#pragma once
#include <functional>

#include "core/Bytes.h"

namespace varmex::sim {

// Collects frames from the unit's receive line: a command frame (length from its byte 2) or a 15-byte
// variable frame (byte 1 of 0x40 or more). Noise outside frames is skipped, frames with a bad CRC are dropped,
// and a frame must end within 256 bytes of its start byte, as on the tool's side.
class FrameReader {
 public:
  // Called with each good frame, start byte to last CRC byte; `variable` tells the kind.
  using Handler = std::function<void(const Bytes& frame, bool variable)>;
  explicit FrameReader(Handler handler) : handler_(std::move(handler)) {}

  void feed(const uint8_t* data, size_t count);
  void reset() { buffer_.clear(); }

 private:
  void take(uint8_t b);
  Handler handler_;
  Bytes buffer_;
};

}  // namespace varmex::sim
