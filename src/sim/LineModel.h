#pragma once
#include <cstdint>
#include <deque>

#include "core/Bytes.h"

namespace varmex::sim {

// The serial line between the tool and the unit as time passes on it: each byte takes ten bit times at the
// line's rate, both ways, and waits behind the bytes already on its way. Time is in microseconds from any
// start, given by the caller (the real clock for the pseudo-terminal, the virtual clock in tests).
//
// A half-duplex unit talks on one wire: while it sends an answer it hears nothing, so a request that reaches
// it during the answer is lost, byte by byte, as on a real single-wire unit. It does not start talking while
// the tool's bytes are still on the wire: two frames the tool writes back to back both reach it.
class LineModel {
 public:
  void setRate(int baud);
  void setHalfDuplex(bool halfDuplex) { halfDuplex_ = halfDuplex; }
  bool halfDuplex() const { return halfDuplex_; }
  int64_t byteTimeUs() const { return byteUs_; }

  // The tool writes: the bytes start on their way at `nowUs`.
  void fromTool(const Bytes& bytes, int64_t nowUs);
  // The unit answers: the bytes start on their way at `nowUs` (half-duplex: once the tool's bytes have passed).
  void fromUnit(const Bytes& bytes, int64_t nowUs);
  // The bytes that have reached the unit by `nowUs` and that it heard.
  Bytes heardByUnit(int64_t nowUs);
  // The bytes that have reached the tool by `nowUs`.
  Bytes arrivedAtTool(int64_t nowUs);
  // Puts back bytes the tool's side could not take yet: they stay first on the line.
  void keepForTool(const Bytes& bytes, int64_t dueUs);
  // The moment the next byte arrives at either end, or -1 when the line is quiet.
  int64_t nextArrivalUs() const;
  size_t bytesToUnit() const { return toUnit_.size(); }
  size_t bytesToTool() const { return toTool_.size(); }
  // Requests lost because the unit was sending (half-duplex only).
  uint64_t bytesLost() const { return lost_; }
  // The unit closes the line: what was still on its way is gone.
  void clear();

 private:
  struct Timed {
    int64_t dueUs;
    uint8_t byte;
  };
  int64_t nextSlot(int64_t& last, int64_t nowUs) const;
  bool unitSendingAt(int64_t us) const;

  int64_t byteUs_ = 10'000'000 / 2400;
  bool halfDuplex_ = false;
  std::deque<Timed> toUnit_, toTool_;
  int64_t toUnitLast_ = 0, toToolLast_ = 0;
  int64_t unitSendStartUs_ = 0;  // when the answer still on the line began to leave the unit
  uint64_t lost_ = 0;
};

}  // namespace varmex::sim
