#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/BackgroundFileWriter.h"
#include "core/TextGrid.h"

namespace varmex {

// The recording file of a live table that grows at its end, kept up to date a row at a time, so that keeping
// a long session costs the rows added since the last time, not the whole table. Rows before the last never
// change (the interpreter fills only the row it has just started), so each is formatted once and shared by
// every snapshot; the last row and the head fields are formatted afresh each time.
class GrowingRecording {
 public:
  // The file's content for `table` as it stands, in pieces. A table of another `generation` (emptied or
  // replaced since), or one with fewer rows than before, is formatted again from its start.
  SharedPieces snapshot(std::string_view profileField, std::string_view versionField, std::string_view programField,
                        const TextGrid& table, uint64_t generation);

 private:
  static constexpr size_t kChunkBytes = size_t{1} << 20;

  uint64_t generation_ = 0;
  int formattedRows_ = 0;  // rows 0 .. formattedRows_ - 1 are in the chunks
  SharedPieces chunks_;    // full ones, shared by every snapshot
  std::string open_;       // rows formatted since the last full chunk
};

}  // namespace varmex
