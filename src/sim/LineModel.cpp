/*
 * Moves bytes across the line by giving each one a due time on one of two queues, tool to unit and
 * unit to tool. Each direction remembers when its last byte finishes, so new bytes queue behind
 * it. The reading calls pop the bytes whose time has come. In half-duplex mode, heardByUnit drops
 * tool bytes that arrive while an answer is leaving the unit.
 */
#include "sim/LineModel.h"

#include <algorithm>

namespace varmex::sim {

// Ten bits per byte. For example, 2400 baud gives 4166 µs. Zero or negative rates count as 1 baud.
void LineModel::setRate(int baud) { byteUs_ = 10'000'000 / std::max(1, baud); }

int64_t LineModel::nextSlot(int64_t& last, int64_t nowUs) const {
  // A byte is due one byte time after the later of the previous byte's end and now.
  last = std::max(last, nowUs) + byteUs_;
  return last;
}

void LineModel::fromTool(const Bytes& bytes, int64_t nowUs) {
  for (uint8_t b : bytes) toUnit_.push_back({nextSlot(toUnitLast_, nowUs), b});
}

void LineModel::fromUnit(const Bytes& bytes, int64_t nowUs) {
  if (bytes.empty()) return;
  // On one wire the unit waits for the tool's bytes already on it to pass before it talks.
  const int64_t start = halfDuplex_ ? std::max(nowUs, toUnitLast_) : nowUs;
  // An answer queued while an earlier one is still on the line keeps the earlier start time.
  if (toToolLast_ <= start) unitSendStartUs_ = start;  // the unit starts a new answer on a quiet line
  for (uint8_t b : bytes) toTool_.push_back({nextSlot(toToolLast_, start), b});
}

// The comparison is strict, so a tool byte due exactly when the answer starts is still heard.
bool LineModel::unitSendingAt(int64_t us) const { return us > unitSendStartUs_ && us <= toToolLast_; }

Bytes LineModel::heardByUnit(int64_t nowUs) {
  Bytes heard;
  while (!toUnit_.empty() && toUnit_.front().dueUs <= nowUs) {
    const Timed t = toUnit_.front();
    toUnit_.pop_front();
    if (halfDuplex_ && unitSendingAt(t.dueUs)) {
      ++lost_;
      continue;
    }
    heard.push_back(t.byte);
  }
  return heard;
}

Bytes LineModel::arrivedAtTool(int64_t nowUs) {
  Bytes arrived;
  while (!toTool_.empty() && toTool_.front().dueUs <= nowUs) {
    arrived.push_back(toTool_.front().byte);
    toTool_.pop_front();
  }
  return arrived;
}

void LineModel::keepForTool(const Bytes& bytes, int64_t dueUs) {
  // Pushing in reverse keeps the original order at the front of the queue.
  for (auto it = bytes.rbegin(); it != bytes.rend(); ++it) toTool_.push_front({dueUs, *it});
}

int64_t LineModel::nextArrivalUs() const {
  int64_t next = -1;
  if (!toUnit_.empty()) next = toUnit_.front().dueUs;
  if (!toTool_.empty()) next = next < 0 ? toTool_.front().dueUs : std::min(next, toTool_.front().dueUs);
  return next;
}

void LineModel::clear() {
  toUnit_.clear();
  toTool_.clear();
}

}  // namespace varmex::sim
