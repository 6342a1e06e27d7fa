#include "link/FrameAssembler.h"

#include "core/State.h"
#include "link/FrameCodec.h"

namespace varmex {

FrameAssembler::FrameAssembler(State& s) : FrameAssembler(s.RxBuffer, s.RxCountdown, s.RxPayloadLength, s.RxCrc) {}

void FrameAssembler::step(uint8_t b, FrameSink& sink) {
  if (countdown_ > 0) {
    --countdown_;
  } else if (!buffer_.empty()) {
    // Only a frame whose window ran out is still held here: completed frames leave the buffer empty.
    sink.frameAbandoned(buffer_);
    buffer_.clear();
  }
  if (countdown_ == 0 && b == kStartByte) {
    if (!buffer_.empty()) sink.frameAbandoned(buffer_);
    buffer_.clear();
    countdown_ = kWindow;
  }
  if (countdown_ == 0) return;  // noise between frames

  buffer_.push_back(b);
  const size_t i = buffer_.size() - 1;
  if (i == 0) return;

  if (buffer_[1] >= kFirstVariableGroup) {
    payloadLength_ = static_cast<int>(kVariableFrameSize);
    if (i == kVariableFrameSize - 1) {
      crc_ = buffer_[13] + 256 * buffer_[14];
      finish(FrameKind::Variable, crc_ == frameCrc(buffer_, 13), sink);
    }
    return;
  }

  if (i == 2) payloadLength_ = b;
  if (i < 5) return;
  const int afterPayload = static_cast<int>(i) - payloadLength_;
  if (afterPayload == 5) {
    crc_ = 256 * b;
  } else if (afterPayload == 6) {
    crc_ += b;
    finish(FrameKind::Command, crc_ == frameCrc(buffer_, buffer_[2] + 5u), sink);
  }
}

void FrameAssembler::finish(FrameKind kind, bool crcGood, FrameSink& sink) {
  sink.frameCompleted(AssembledFrame{kind, buffer_, static_cast<uint16_t>(crc_), crcGood});
  buffer_.clear();
  countdown_ = 0;
}

}  // namespace varmex
