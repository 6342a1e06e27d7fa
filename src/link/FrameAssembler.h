#pragma once
#include <cstddef>
#include <cstdint>

#include "core/Bytes.h"

namespace varmex {

struct State;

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
};

// Turns the received byte stream into frames, one byte at a time. It keeps no state of its own: it works on
// the four fields it is given, so the running program's assembler state stays in State.
class FrameAssembler {
 public:
  static constexpr int kWindow = 256;  // bytes a frame may span, start byte included
  static constexpr uint8_t kFirstVariableGroup = 0x40;

  FrameAssembler(Bytes& rxBuffer, int& rxCountdown, int& rxPayloadLength, int& rxCrc)
      : buffer_(rxBuffer), countdown_(rxCountdown), payloadLength_(rxPayloadLength), crc_(rxCrc) {}
  explicit FrameAssembler(State& state);

  void step(uint8_t b, FrameSink& sink);
  void feed(const uint8_t* data, size_t count, FrameSink& sink) {
    for (size_t i = 0; i < count; ++i) step(data[i], sink);
  }
  void feed(const Bytes& chunk, FrameSink& sink) { feed(chunk.data(), chunk.size(), sink); }

  // True while a frame is being collected.
  bool collecting() const { return countdown_ > 0; }
  // The bytes held: the frame being collected, or a remainder whose window ran out.
  const Bytes& held() const { return buffer_; }

 private:
  void finish(FrameKind kind, bool crcGood, FrameSink& sink);

  Bytes& buffer_;
  int& countdown_;
  int& payloadLength_;
  int& crc_;
};

// An assembler with its own state, for the command-line tool, the fuzzer and the benchmark.
class StandaloneAssembler {
 public:
  StandaloneAssembler() = default;
  StandaloneAssembler(const StandaloneAssembler&) = delete;
  StandaloneAssembler& operator=(const StandaloneAssembler&) = delete;

  FrameAssembler& operator*() { return assembler_; }
  FrameAssembler* operator->() { return &assembler_; }

 private:
  Bytes buffer_;
  int countdown_ = 0;
  int payloadLength_ = 0;
  int crc_ = 0;
  FrameAssembler assembler_{buffer_, countdown_, payloadLength_, crc_};
};

}  // namespace varmex
