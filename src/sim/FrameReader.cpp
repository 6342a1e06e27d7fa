#include "sim/FrameReader.h"

#include "link/FrameCodec.h"

namespace varmex::sim {

namespace {
constexpr size_t kWindow = 256;
}

void FrameReader::feed(const uint8_t* data, size_t count) {
  for (size_t i = 0; i < count; ++i) take(data[i]);
}

void FrameReader::take(uint8_t b) {
  if (buffer_.empty()) {
    if (b == kStartByte) buffer_.push_back(b);
    return;
  }
  buffer_.push_back(b);
  if (buffer_.size() < 3) return;
  const bool variable = buffer_[1] >= 0x40;
  const size_t total = variable ? kVariableFrameSize : static_cast<size_t>(buffer_[2]) + 7;
  if (total > kWindow) {
    // Cannot complete inside the window: give up on it and look for the next start byte.
    buffer_.clear();
    return;
  }
  if (buffer_.size() < total) return;
  Bytes frame;
  frame.swap(buffer_);
  const bool good = variable ? variableFrameCrcGood(frame) : commandFrameCrcGood(frame);
  if (good) handler_(frame, variable);
}

}  // namespace varmex::sim
