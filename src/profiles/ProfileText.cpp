/*
 * Builds and scans the joined profile text. joinProfileLines drops line breaks while recording
 * where each physical line began, and lineAt maps an offset back to its line. scanRecords walks
 * the text from VT to VT and cuts each handled record into as many TAB-ended fields as
 * profileFieldCount gives its tag.
 */
#include "profiles/ProfileText.h"

#include <algorithm>

#include "core/TextCodec.h"

namespace varmex {

int ProfileText::lineAt(size_t pos) const {
  // upper_bound counts the line starts at or before pos, which is the 1-based line: with starts
  // {0, 5, 9}, pos 4 gives 1 and pos 5 gives 2; an empty line repeats a start, and the later line
  // wins.
  const auto it = std::upper_bound(lineStarts.begin(), lineStarts.end(), pos);
  return static_cast<int>(it - lineStarts.begin());
}

ProfileText joinProfileLines(const std::string& decoded, std::string fileName) {
  ProfileText p;
  p.fileName = std::move(fileName);
  p.text.reserve(decoded.size());
  p.lineStarts.push_back(0);
  for (size_t i = 0; i < decoded.size(); ++i) {
    const char c = decoded[i];
    if (c == '\r' || c == '\n') {
      // CR LF is one break; a lone CR or LF is one too.
      if (c == '\r' && i + 1 < decoded.size() && decoded[i + 1] == '\n') ++i;
      // The start is the offset the next kept character will get, since the break itself is not
      // copied.
      p.lineStarts.push_back(p.text.size());
      continue;
    }
    p.text += c;
  }
  return p;
}

bool readProfileFile(const std::string& path, ProfileText& out) {
  std::string bytes;
  if (!readFileBytes(path, bytes)) return false;
  out = joinProfileLines(decodeTextFile(bytes), path);
  return true;
}

int profileFieldCount(char tag) {
  switch (tag) {
    case '0': case '1': case '2': case '3': case 'V': return 1;
    case '4': return 5;
    case '5': return 7;
    case '6': return 6;
    case '7': return 6;
    case '8': return 4;
    case '9': return 2;
    case 'A': return 7;
    // 0 tells scanRecords to step over the tag.
    default: return 0;
  }
}

namespace {

// Offset of the first byte of the text's last character (a UTF-8 sequence counts as one character).
size_t lastCharStart(const std::string& text) {
  if (text.empty()) return 0;
  size_t i = text.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80 && text.size() - i < 4) --i;
  return i;
}

}  // namespace

std::vector<ProfileRecord> scanRecords(const ProfileText& profile, std::string_view handled) {
  const std::string& t = profile.text;
  std::vector<ProfileRecord> records;
  if (t.empty()) return records;
  const size_t last = lastCharStart(t);
  int ordinal = 0;
  size_t counted = 0;  // VTs before this offset are counted in `ordinal`
  size_t pos = 0;
  while (true) {
    pos = t.find(kRecordStart, pos);
    // A VT as the text's last character has no tag after it and ends the scan.
    if (pos == std::string::npos || pos + 1 >= t.size()) break;
    // Counts every VT from the last counted offset through this one, including VTs inside earlier
    // records' fields, so ordinal is this VT's place among all VTs of the file.
    ordinal += static_cast<int>(std::count(t.begin() + counted, t.begin() + pos + 1, kRecordStart));
    counted = pos + 1;
    const char tag = t[pos + 1];
    const int count = profileFieldCount(tag);
    if (count == 0 || handled.find(tag) == std::string_view::npos) {
      pos += 2;
      continue;
    }
    ProfileRecord rec{tag, pos, ordinal, {}};
    size_t at = pos + 2;
    for (int k = 0; k < count; ++k) {
      ProfileField f;
      // Once a field has run to the end, later fields start at the text's end and come out empty
      // and not closed.
      f.start = std::min(at, t.size());
      size_t end = f.start;
      while (end < t.size() && t[end] != kFieldEnd && end != last) ++end;
      f.text = t.substr(f.start, end - f.start);
      f.closed = end < t.size() && t[end] == kFieldEnd;
      f.lostLast = end == last && t[end] != kFieldEnd;
      at = f.lostLast ? t.size() : end + 1;
      rec.fields.push_back(std::move(f));
    }
    records.push_back(std::move(rec));
    pos = at;  // scanning goes on after the last field's TAB
  }
  return records;
}

}  // namespace varmex
