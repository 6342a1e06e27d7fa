/*
 * Assembles frames one byte at a time under a countdown window. A start byte opens a frame, and
 * byte 1 picks the fixed 15-byte variable layout or the length-prefixed command layout. The last
 * CRC byte hands the frame to the sink and empties the buffer.
 */
#include "link/FrameAssembler.h"

#include "link/FrameCodec.h"

namespace varmex {

void FrameAssembler::step(uint8_t b, FrameSink& sink) {
  Bytes& buffer = rx_->RxBuffer;
  int& countdown = rx_->RxCountdown;
  if (countdown > 0) {
    --countdown;
  } else if (!buffer.empty()) {
    // Only a frame whose window ran out is still held here: completed frames leave the buffer empty.
    sink.frameAbandoned(buffer);
    buffer.clear();
  }
  // A start byte counts only while no frame is open; inside a frame 0xAA is ordinary data.
  if (countdown == 0 && b == kStartByte) {
    if (!buffer.empty()) sink.frameAbandoned(buffer);
    buffer.clear();
    countdown = kWindow;
  }
  if (countdown == 0) {  // noise between frames
    sink.byteSkipped(b);
    return;
  }

  buffer.push_back(b);
  const size_t i = buffer.size() - 1;
  if (i == 0) return;

  int& payloadLength = rx_->RxPayloadLength;
  int& crc = rx_->RxCrc;
  if (buffer[1] >= kFirstVariableGroup) {
    payloadLength = static_cast<int>(kVariableFrameSize);
    if (i == kVariableFrameSize - 1) {
      crc = buffer[13] + 256 * buffer[14];
      finish(FrameKind::Variable, crc == frameCrc(buffer, 13), sink);
    }
    return;
  }

  if (i == 2) payloadLength = b;
  if (i < 5) return;
  const int afterPayload = static_cast<int>(i) - payloadLength;
  // Example: n = 2 puts the CRC high byte at index 7 and the low byte at 8, making a 9-byte frame.
  if (afterPayload == 5) {
    crc = 256 * b;
  } else if (afterPayload == 6) {
    crc += b;
    finish(FrameKind::Command, crc == frameCrc(buffer, buffer[2] + 5u), sink);
  }
}

void FrameAssembler::finish(FrameKind kind, bool crcGood, FrameSink& sink) {
  sink.frameCompleted(AssembledFrame{kind, rx_->RxBuffer, static_cast<uint16_t>(rx_->RxCrc), crcGood});
  rx_->RxBuffer.clear();
  rx_->RxCountdown = 0;
}

}  // namespace varmex
