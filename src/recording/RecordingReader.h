#pragma once
#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>

#include "recording/Recording.h"

namespace varmex {

// Why a file did not load as a recording. Nothing of it is used then.
enum class RecordingProblem {
  None,
  CannotRead,      // the file cannot be opened or read (the system's reason goes with it)
  TooLarge,        // more bytes than any recording this program writes could sensibly hold
  NotText,         // control characters or NUL bytes: some other kind of file
  Truncated,       // the line has no end, and no row or a short one last: the file was cut short
  TooFewFields,    // fewer than the three head fields
  TooManyColumns,  // more columns than any profile makes
  Cancelled,       // the user stopped the load
};

// Files beyond this size are refused before they are read.
constexpr std::size_t kMaxRecordingBytes = std::size_t{256} << 20;
// Rows wider than this are refused: no profile has so many columns, and the table could not show them.
constexpr std::size_t kMaxRecordingColumns = 1000;
// Tables beyond this many cells (rows times the widest row) are refused: about 1 GiB of memory.
constexpr std::size_t kMaxRecordingCells = std::size_t{32} << 20;

// Progress of a long read, for a progress display on another thread, and the user's stop.
struct ReadProgress {
  std::atomic<int> permille{0};
  std::atomic<bool> cancel{false};
};

// Parses a recording file's bytes whole: UTF-8, or the legacy code page the text points to when they are not
// valid UTF-8 (`fallback`, the user's, when it does not tell). Only the first line counts; it may end with
// CR LF, LF or CR. A file whose line has no end is read when its last row is whole (as wide as the names);
// NUL bytes after the line (a file preallocated, then cut short by a crash) are ignored. `out` is written only
// on success.
RecordingProblem parseRecording(std::string_view bytes, Recording& out, ReadProgress* progress = nullptr,
                                LegacyCodePage fallback = LegacyCodePage::Windows1251);

// Reads and parses the file at `path`. On CannotRead, `systemReason` says why.
RecordingProblem readRecordingFile(const std::string& path, Recording& out, std::string& systemReason,
                                   ReadProgress* progress = nullptr,
                                   LegacyCodePage fallback = LegacyCodePage::Windows1251);

// The reason in the language of translation-table column `language`, for "FILE: reason" messages.
std::string recordingProblemText(int language, RecordingProblem problem, const std::string& systemReason = {});

}  // namespace varmex
