/*
 * Builds a recording file's pieces incrementally, keeping already formatted rows in shared chunks
 * between calls.
 */
#include "recording/GrowingRecording.h"

#include "recording/RecordingFormat.h"

namespace varmex {

SharedPieces GrowingRecording::snapshot(std::string_view profileField, std::string_view versionField,
                                        std::string_view programField, const TextGrid& table, uint64_t generation) {
  // With no rows this is -1, so nothing is formatted and the tail holds no row.
  const int finalRows = table.rowCount() - 1;  // every row but the last
  // A new generation, or a table that shrank, drops everything formatted so far.
  if (generation != generation_ || finalRows < formattedRows_) {
    generation_ = generation;
    formattedRows_ = 0;
    chunks_.clear();
    open_.clear();
  }
  for (; formattedRows_ < finalRows; ++formattedRows_) {
    appendRecordingRow(open_, table, formattedRows_);
    // A chunk closes only after a whole row once it reaches 1 MiB, so rows are never split and
    // chunks may exceed that size.
    if (open_.size() >= kChunkBytes) {
      chunks_.push_back(std::make_shared<const std::string>(std::move(open_)));
      open_.clear();
    }
  }
  SharedPieces pieces;
  pieces.reserve(chunks_.size() + 3);
  pieces.push_back(std::make_shared<const std::string>(recordingHead(profileField, versionField, programField)));
  pieces.insert(pieces.end(), chunks_.begin(), chunks_.end());
  // A copy: open_ keeps its rows for the next snapshot, and the last row goes only into this copy.
  std::string tail = open_;  // less than a chunk
  if (finalRows >= 0) appendRecordingRow(tail, table, finalRows);
  tail += kRecordingLineEnd;
  pieces.push_back(std::make_shared<const std::string>(std::move(tail)));
  return pieces;
}

}  // namespace varmex
