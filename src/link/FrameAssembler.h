#pragma once
#include <cstddef>
#include <cstdint>

#include "core/Bytes.h"
#include "core/State.h"

namespace varmex {

enum class FrameKind { Command, Variable };

// A frame the assembler has completed, good or not.
struct AssembledFrame {
  FrameKind kind;
  const Bytes& bytes;  // start byte to the last CRC byte
  uint16_t receivedCrc;
  bool crcGood;
};

// Where completed frames go. The running program keeps good frames only; the decode tool reports every one.
class FrameSink {
 public:
  virtual ~FrameSink() = default;
  virtual void frameCompleted(const AssembledFrame& frame) = 0;
  // A partial frame thrown away because its 256-byte window ran out.
  virtual void frameAbandoned(const Bytes& /*partial*/) {}
  // A byte outside any frame (line noise, a frame whose start was missed).
  virtual void byteSkipped(uint8_t /*b*/) {}
};

// Turns the received byte stream into frames, one byte at a time. Its memory between calls is a ReceiveState:
// the running program's lives in state.link, so a frame may span receive events; a default-made assembler
// keeps one of its own (the command-line tool, the fuzzer, the benchmark).
class FrameAssembler {
 public:
  static constexpr int kWindow = 256;  // bytes a frame may span, start byte included
  static constexpr uint8_t kFirstVariableGroup = 0x40;

  FrameAssembler() : rx_(&own_) {}
  explicit FrameAssembler(ReceiveState& rx) : rx_(&rx) {}
  FrameAssembler(const FrameAssembler&) = delete;
  FrameAssembler& operator=(const FrameAssembler&) = delete;

  void step(uint8_t b, FrameSink& sink);
  void feed(const uint8_t* data, size_t count, FrameSink& sink) {
    for (size_t i = 0; i < count; ++i) step(data[i], sink);
  }
  void feed(const Bytes& chunk, FrameSink& sink) { feed(chunk.data(), chunk.size(), sink); }

  // True while a frame is being collected.
  bool collecting() const { return rx_->RxCountdown > 0; }
  // The bytes held: the frame being collected, or a remainder whose window ran out.
  const Bytes& held() const { return rx_->RxBuffer; }

 private:
  void finish(FrameKind kind, bool crcGood, FrameSink& sink);

  ReceiveState own_;
  ReceiveState* rx_;
};

}  // namespace varmex
