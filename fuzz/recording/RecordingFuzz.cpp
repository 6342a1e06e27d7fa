// Any bytes as a recording file: the reader either refuses them or builds a table that the writer writes and
// the reader reads back to the same fields and cells, and that the CSV writer writes one record per row.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "recording/Csv.h"
#include "recording/RecordingFormat.h"
#include "recording/RecordingReader.h"

namespace {

using namespace varmex;

void check(bool holds) {
  if (!holds) std::abort();
}

bool sameCells(const TextGrid& a, const TextGrid& b) {
  const int rows = std::max(a.rowCount(), b.rowCount()), cols = std::max(a.colCount(), b.colCount());
  for (int r = 0; r < rows; ++r)
    for (int c = 1; c < cols; ++c)
      if (a.cell(c, r) != b.cell(c, r)) return false;
  return true;
}

size_t count(const std::string& text, std::string_view what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Recording r;
  ReadProgress progress;
  if (parseRecording(bytes, r, &progress) != RecordingProblem::None) return 0;
  check(progress.permille == 1000);
  check(r.table.rowCount() >= 2 && r.table.rowCount() >= r.fileRows && r.table.colCount() >= 1);
  check(r.nameCells <= r.table.colCount() - 1);
  for (int c = 1; c <= r.nameCells; ++c) check(recordingColumnWidth(r.table.cell(c, 0)) >= 20);

  // Cells hold no line break, so the CSV has exactly one record per row it writes.
  const std::string csv = csvOfTable(r.table);
  check(count(csv, "\r\n") == static_cast<size_t>(csvDataRows(r.table)) + 1);

  // A leading byte-order mark is taken for the file's, not the field's: such a field cannot come back whole.
  if (r.profileField.starts_with("\xEF\xBB\xBF")) return 0;
  const std::string again = formatRecording(r.profileField, r.versionField, r.programField, r.table);
  Recording back;
  check(parseRecording(again, back) == RecordingProblem::None);
  check(back.profileField == r.profileField && back.versionField == r.versionField &&
        back.programField == r.programField);
  check(sameCells(back.table, r.table));
  return 0;
}
