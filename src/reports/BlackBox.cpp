/*
 * Reads a kind and statistics from the bytes of MemoryImage and counts fault codes in fixed slots.
 * lookUp scans 32 entries of 8 bytes from byte 4 and keeps the last match; StatValue and StatText
 * differ only in what they give when none matches.
 */
#include "reports/BlackBox.h"

namespace varmex {

namespace {

constexpr int kEntries = 32;
constexpr size_t kFirstEntry = 4;
constexpr uint8_t kAnswerMark = 170;

uint32_t word32(const Bytes& b, size_t at) {
  return static_cast<uint32_t>(b[at]) << 24 | static_cast<uint32_t>(b[at + 1]) << 16 |
         static_cast<uint32_t>(b[at + 2]) << 8 | b[at + 3];
}

// The last entry with the identifier, if any.
bool lookUp(const State& state, int64_t id, int32_t& value) {
  // In IntegralMode nothing is looked up, so both callers give their absent value.
  if (state.link.IntegralMode) return false;
  const Bytes& image = state.device.MemoryImage;
  bool found = false;
  for (int e = 0; e < kEntries; ++e) {
    const size_t at = kFirstEntry + 8 * static_cast<size_t>(e);
    // Scanning stops at the first entry not wholly inside, e.g. a 20-byte image holds only the
    // entries at 4 and 12.
    if (at + 8 > image.size()) break;
    // The identifier is read unsigned, so a negative `id` never matches.
    if (static_cast<int64_t>(word32(image, at)) != id) continue;
    value = static_cast<int32_t>(word32(image, at + 4));
    found = true;
  }
  return found;
}

}  // namespace

std::string BlackBoxKind(const State& state) {
  const Bytes& image = state.device.MemoryImage;
  if (image.size() < 4) return {};
  return std::to_string(image[2] == kAnswerMark ? image[3] : image[2]);
}

int32_t StatValue(const State& state, int64_t id) {
  int32_t value = 0;
  return lookUp(state, id, value) ? value : 0;
}

std::string StatText(const State& state, int64_t id) {
  int32_t value = 0;
  return lookUp(state, id, value) ? std::to_string(value) : "---";
}

void FaultTally::add(int64_t code) {
  for (Slot& s : slots_)
    if (s.code == code) {
      ++s.count;
      return;
    }
  // When all six slots hold other codes, the code is dropped.
  for (Slot& s : slots_)
    if (s.code == 0) {
      s = {code, 1};
      return;
    }
}

std::vector<FaultTally::Slot> FaultTally::listed() const {
  std::vector<Slot> out;
  for (const Slot& s : slots_) {
    // Slots fill in order, so the first empty one ends the list.
    if (s.code == 0) break;
    out.push_back(s);
  }
  return out;
}

}  // namespace varmex
