#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/State.h"

namespace varmex {

// The black-box kind stored in MemoryImage: the decimal text of byte 2, or of byte 3 when byte 2 is 170 (a
// statistics or fault-record answer). Empty while the image holds fewer than four bytes: no kind can be told.
std::string BlackBoxKind(const State& state);

// The value of the last statistic entry whose identifier is `id` (32 entries of 8 bytes from MemoryImage
// byte 4, identifier then signed value, high bytes first); 0 when there is none or the unit speaks variable
// frames. Entries that do not lie wholly inside the image count as absent.
int32_t StatValue(const State& state, int64_t id);
// The same as decimal text; "---" when there is no such entry or the unit speaks variable frames.
std::string StatText(const State& state, int64_t id);

// How often each fault code came up while fault records were read: six slots, in the order the codes came.
class FaultTally {
 public:
  struct Slot {
    int64_t code = 0;  // 0: empty
    int count = 0;
  };
  // A code already in a slot counts once more; a new one takes the first empty slot; a seventh is dropped.
  // Code 0 marks an empty slot, so it counts on the first empty slot until a real code takes that slot.
  void add(int64_t code);
  // The slots up to the first empty one.
  std::vector<Slot> listed() const;

 private:
  std::array<Slot, 6> slots_{};
};

}  // namespace varmex
