#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace varmex {

constexpr char kRecordStart = '\v';  // VT
constexpr char kFieldEnd = '\t';     // TAB

// A profile's lines joined end to end, with enough kept to point an author at a physical line.
struct ProfileText {
  std::string fileName;              // as given, for messages
  std::string text;                  // the joined text (UTF-8)
  std::vector<size_t> lineStarts;    // offset in `text` where each physical line begins
  // The 1-based physical line holding offset `pos` (the last line for offsets past the end).
  int lineAt(size_t pos) const;
};

// Joins the lines of a decoded file: every CR and LF is dropped (a line break never ends a field).
ProfileText joinProfileLines(const std::string& decoded, std::string fileName);
// Reads and decodes a profile file (UTF-8 when valid, otherwise Windows-1251); false when unreadable.
bool readProfileFile(const std::string& path, ProfileText& out);

struct ProfileField {
  std::string text;
  size_t start = 0;       // offset of the field's first character
  bool closed = true;     // ended at its TAB (false: ran into the end of the text)
  bool lostLast = false;  // stopped at the text's last character, which no field ever takes
};

struct ProfileRecord {
  char tag = 0;
  size_t pos = 0;    // offset of the VT
  int ordinal = 0;   // 1-based: the how-many-th record start (VT) of the file this is
  std::vector<ProfileField> fields;
};

// The number of fields a tag's record has; 0 for a tag no record kind uses.
int profileFieldCount(char tag);

// Scans the joined text as one loader pass does: records whose tag is in `handled` are read field by field and
// returned; scanning then resumes after their last field's TAB. Any other tag is stepped over and scanning
// resumes right after it, so its fields are searched for record starts.
std::vector<ProfileRecord> scanRecords(const ProfileText& profile, std::string_view handled);

// Every tag that a record kind uses.
inline constexpr std::string_view kAllProfileTags = "0123456789AV";

}  // namespace varmex
