/*
 * Formats the recording file: appendField replaces the characters the reader splits or ends a line
 * on. recordingHead and appendRecordingRow write the head and each row, and formatRecording joins
 * them into a buffer sized up front.
 */
#include "recording/RecordingFormat.h"

namespace varmex {

namespace {

constexpr std::string_view kCellSpecial = ";^\r\n";
constexpr std::string_view kHeadSpecial = ";\r\n";                 // a head field is never split at "^"
constexpr std::string_view kFullWidthSemicolon = "\xEF\xBC\x9B";   // U+FF1B
constexpr std::string_view kFullWidthCircumflex = "\xEF\xBC\xBE";  // U+FF3E

// Text without any special character is appended unchanged; otherwise it is copied one character
// at a time.
void appendField(std::string& out, std::string_view text, std::string_view special) {
  if (text.find_first_of(special) == std::string_view::npos) {
    out += text;
    return;
  }
  for (char c : text) {
    switch (c) {
      case ';':
        out += kFullWidthSemicolon;
        break;
      case '^':
        // Comparing the contents tells cells from head fields: a head field keeps its "^".
        if (special == kCellSpecial)
          out += kFullWidthCircumflex;
        else
          out += c;
        break;
      case '\r':
      case '\n':
        // Each CR and each LF becomes one blank, so CR LF becomes two.
        out += ' ';
        break;
      default:
        out += c;
    }
  }
}

void appendCell(std::string& out, std::string_view text) { appendField(out, text, kCellSpecial); }
void appendHead(std::string& out, std::string_view text) { appendField(out, text, kHeadSpecial); }

}  // namespace

std::string recordingCellText(std::string_view text) {
  std::string out;
  appendCell(out, text);
  return out;
}

std::string recordingHead(std::string_view profileField, std::string_view versionField, std::string_view programField) {
  std::string out;
  appendHead(out, profileField);
  out += ';';
  appendHead(out, versionField);
  out += ';';
  appendHead(out, programField);
  return out;
}

void appendRecordingRow(std::string& out, const TextGrid& table, int row) {
  // Every row, row 0 included, begins with the ";" that separates it from what comes before, so
  // the head never ends in one.
  out += ';';
  for (int c = 1; c < table.colCount(); ++c) {
    if (c > 1) out += '^';
    appendCell(out, table.cell(c, row));
  }
}

std::string formatRecording(std::string_view profileField, std::string_view versionField, std::string_view programField,
                            const TextGrid& table) {
  // The 8 covers the head's separators and the line end, and each cell adds one byte for its
  // separator.
  size_t size = profileField.size() + versionField.size() + programField.size() + 8;
  for (int r = 0; r < table.rowCount(); ++r)
    for (int c = 1; c < table.colCount(); ++c) size += table.cell(c, r).size() + 1;
  std::string out = recordingHead(profileField, versionField, programField);
  // The extra sixteenth leaves room for replaced characters, each written as three bytes in place
  // of one.
  out.reserve(size + size / 16);
  for (int r = 0; r < table.rowCount(); ++r) appendRecordingRow(out, table, r);
  out += kRecordingLineEnd;
  return out;
}

int recordingColumnWidth(std::string_view name) {
  int characters = 0;
  for (unsigned char c : name)
    if ((c & 0xC0) != 0x80) ++characters;  // count code points, not bytes
  return 8 * characters + 20;
}

}  // namespace varmex
