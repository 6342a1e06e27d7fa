#include "recording/RecordingReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/FilePaths.h"
#include "core/TextCodec.h"
#include "i18n/AppTexts.h"

namespace varmex {

namespace {

// Some other kind of file: NUL and control characters other than TAB and the line ends.
bool holdsControlCharacters(std::string_view bytes) {
  for (unsigned char c : bytes)
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return true;
  return false;
}

struct Shape {
  size_t fields = 0;
  size_t widestRow = 0;  // cells
  size_t nameCells = 0;  // cells of the names' row (field 3)
  size_t lastRow = 0;    // cells of the last row
};

// The number of fields and the rows' widths, before anything is built.
Shape measure(std::string_view line) {
  Shape shape;
  size_t rowCells = 1;
  shape.fields = 1;
  const auto rowEnds = [&] {
    if (shape.fields < 4) return;
    shape.widestRow = std::max(shape.widestRow, rowCells);
    if (shape.fields == 4) shape.nameCells = rowCells;
    shape.lastRow = rowCells;
  };
  for (char c : line) {
    if (c == '^') {
      ++rowCells;
    } else if (c == ';') {
      rowEnds();
      ++shape.fields;
      rowCells = 1;
    }
  }
  rowEnds();
  return shape;
}

std::string_view nextPiece(std::string_view& rest, char separator) {
  const size_t end = rest.find(separator);
  const std::string_view piece = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  return piece;
}

// Progress from `base` to `base + span` permille as `done` of `total` goes by; false when the user stopped.
bool report(ReadProgress* progress, int base, int span, uint64_t done, uint64_t total) {
  if (!progress) return true;
  progress->permille.store(base + static_cast<int>(total ? span * done / total : span), std::memory_order_relaxed);
  return !progress->cancel.load(std::memory_order_relaxed);
}

RecordingProblem parse(std::string_view bytes, Recording& out, ReadProgress* progress, int base, int span,
                       LegacyCodePage fallback) {
  if (bytes.size() > kMaxRecordingBytes) return RecordingProblem::TooLarge;
  // NUL bytes at the end are room set aside for the file and never filled (a crash while it was written, a
  // preallocating copy): the text before them is the file.
  const size_t filled = bytes.find_last_not_of('\0') + 1;  // 0 when every byte is NUL
  const bool nulPadding = filled < bytes.size();
  bytes = bytes.substr(0, filled);
  if (holdsControlCharacters(bytes)) return RecordingProblem::NotText;
  const size_t end = bytes.find_first_of("\r\n");
  if (bytes.empty()) return RecordingProblem::TooFewFields;
  std::optional<LegacyCodePage> codePage;
  const std::string text = decodeTextFile(std::string(bytes.substr(0, end)), fallback, &codePage);
  const std::string_view line = text;

  const Shape shape = measure(line);
  if (shape.fields < 3) return RecordingProblem::TooFewFields;
  if (shape.widestRow > kMaxRecordingColumns) return RecordingProblem::TooManyColumns;
  // Without its line end, a file whose last row is as wide as the names was written by a program that leaves
  // the line end out, and is read. One that ends in a shorter row, or before any row, was cut short: it holds
  // nothing that could be told whole.
  const bool noLineEnd = end == std::string_view::npos;
  if (noLineEnd && (shape.fields <= 4 || shape.lastRow < shape.nameCells)) return RecordingProblem::Truncated;
  // Every row is as wide as the widest, so one wide row and many short ones take rows x widest cells.
  const size_t rows = std::max<size_t>(2, shape.fields - 3);
  if (shape.widestRow + 1 > kMaxRecordingCells / rows) return RecordingProblem::TooLarge;

  Recording r;
  std::string_view rest = line;
  r.profileField = nextPiece(rest, ';');
  r.versionField = nextPiece(rest, ';');
  r.programField = nextPiece(rest, ';');
  r.fileRows = static_cast<int>(shape.fields - 3);
  r.table = TextGrid(std::max(2, r.fileRows), static_cast<int>(shape.widestRow) + 1);
  for (int row = 0; row < r.fileRows; ++row) {
    if (row % 1024 == 0 && !report(progress, base, span, row, r.fileRows)) return RecordingProblem::Cancelled;
    std::string_view cells = nextPiece(rest, ';');
    for (int c = 1;; ++c) {
      const bool last = cells.find('^') == std::string_view::npos;
      r.table.setCell(c, row, std::string(nextPiece(cells, '^')));
      if (last) {
        if (row == 0) r.nameCells = c;
        break;
      }
    }
  }
  r.legacyCodePage = codePage;
  r.noLineEnd = noLineEnd;
  r.nulPadding = nulPadding;
  report(progress, base, span, 1, 1);
  out = std::move(r);
  return RecordingProblem::None;
}

}  // namespace

RecordingProblem parseRecording(std::string_view bytes, Recording& out, ReadProgress* progress,
                                LegacyCodePage fallback) {
  return parse(bytes, out, progress, 0, 1000, fallback);
}

RecordingProblem readRecordingFile(const std::string& path, Recording& out, std::string& systemReason,
                                   ReadProgress* progress, LegacyCodePage fallback) {
  const std::filesystem::path file = pathOf(path);
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) {
    systemReason = std::strerror(EISDIR);
    return RecordingProblem::CannotRead;
  }
  const uint64_t expected = std::filesystem::file_size(file, ec);
  if (!ec && expected > kMaxRecordingBytes) return RecordingProblem::TooLarge;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    systemReason = std::strerror(errno);
    return RecordingProblem::CannotRead;
  }
  std::string bytes;
  if (!ec) bytes.reserve(static_cast<size_t>(std::min<uint64_t>(expected, kMaxRecordingBytes + 1)));
  bool tooLarge = false, failed = false, cancelled = false;
  char buffer[1 << 16];
  for (;;) {
    in.read(buffer, sizeof buffer);
    const size_t n = static_cast<size_t>(in.gcount());
    bytes.append(buffer, n);
    if (bytes.size() > kMaxRecordingBytes) {
      tooLarge = true;
      break;
    }
    if (n < sizeof buffer) {
      failed = in.bad();
      break;
    }
    // Reading is the first half of the work, parsing the second.
    if (!report(progress, 0, 500, bytes.size(), std::max<uint64_t>(expected, bytes.size()))) {
      cancelled = true;
      break;
    }
  }
  const int savedErrno = errno;
  if (tooLarge) return RecordingProblem::TooLarge;
  if (cancelled) return RecordingProblem::Cancelled;
  if (failed) {
    systemReason = std::strerror(savedErrno ? savedErrno : EIO);
    return RecordingProblem::CannotRead;
  }
  return parse(bytes, out, progress, 500, 500, fallback);
}

std::string recordingProblemText(int language, RecordingProblem problem, const std::string& systemReason) {
  switch (problem) {
    case RecordingProblem::CannotRead: {
      const std::string text = appText(language, AppText::RecordingCannotRead);
      return systemReason.empty() ? text : text + " (" + systemReason + ")";
    }
    case RecordingProblem::TooLarge:
      return appText(language, AppText::RecordingTooLarge);
    case RecordingProblem::NotText:
      return appText(language, AppText::RecordingNotText);
    case RecordingProblem::Truncated:
      return appText(language, AppText::RecordingTruncated);
    case RecordingProblem::TooFewFields:
      return appText(language, AppText::RecordingTooFewFields);
    case RecordingProblem::TooManyColumns:
      return appText(language, AppText::RecordingTooManyColumns, {std::to_string(kMaxRecordingColumns)});
    case RecordingProblem::Cancelled:
      return appText(language, AppText::RecordingCancelled);
    default:
      return {};
  }
}

}  // namespace varmex
