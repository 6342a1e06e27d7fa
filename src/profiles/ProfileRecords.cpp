/*
 * Turns the fields of one profile record into typed definitions. A RecordFields wraps a record and
 * its profile and reads field k, counted from 1, as raw text, a whole number, a number list or a
 * byte list. Any field that fails throws ProfileError with the file, line, record ordinal, tag and
 * field number. Each decode function reads one record kind through it. Line-rate checks and
 * version pattern matching are also here.
 */
#include "profiles/ProfileRecords.h"

#include <algorithm>
#include <array>

#include "link/FrameCodec.h"

namespace varmex {

// A field number past the record's fields (or below 1) takes the record's own position, so the
// message still names the record's line.
std::string fieldPlace(const ProfileText& profile, const ProfileRecord& record, int field) {
  const size_t k = static_cast<size_t>(field - 1);
  const size_t at = k < record.fields.size() ? record.fields[k].start : record.pos;
  return profile.fileName + ":" + std::to_string(profile.lineAt(at)) + ": record " + std::to_string(record.ordinal) +
         " '" + record.tag + "': field " + std::to_string(field);
}

namespace {

std::string numberProblem(NumberCheck check, const std::string& text) {
  switch (check) {
    case NumberCheck::Empty:
      return "empty, a whole number is required";
    case NumberCheck::OutOfRange:
      return "'" + text + "' is out of range";
    default:
      return "'" + text + "' is not a whole number";
  }
}

}  // namespace

// A missing field reads as an empty string, so integerOr and optionalInteger treat an absent field
// like an empty one.
const std::string& RecordFields::raw(int k) const {
  static const std::string none;
  const size_t i = static_cast<size_t>(k - 1);
  return i < record_.fields.size() ? record_.fields[i].text : none;
}

// Always throws, so callers continue only with a valid value.
void RecordFields::fail(int k, const std::string& message) const {
  throw ProfileError(fieldPlace(profile_, record_, k) + ": " + message);
}

int32_t RecordFields::integer(int k) const {
  int32_t v = 0;
  const NumberCheck c = parseWholeNumber(raw(k), v);
  if (c != NumberCheck::Ok) fail(k, numberProblem(c, raw(k)));
  return v;
}

// An empty field returns the fallback unparsed; a non-empty bad one still throws.
int32_t RecordFields::integerOr(int k, int32_t fallback) const { return raw(k).empty() ? fallback : integer(k); }

std::optional<int32_t> RecordFields::optionalInteger(int k) const {
  if (raw(k).empty()) return std::nullopt;
  return integer(k);
}

// The failing item is numbered from 1 in the message, e.g. "item 2: 'x' is not a whole number".
std::vector<int32_t> RecordFields::integerList(int k) const {
  std::vector<int32_t> out;
  const auto items = commaItems(raw(k));
  for (size_t i = 0; i < items.size(); ++i) {
    int32_t v = 0;
    const NumberCheck c = parseWholeNumber(items[i], v);
    if (c != NumberCheck::Ok) fail(k, "item " + std::to_string(i + 1) + ": " + numberProblem(c, items[i]));
    out.push_back(v);
  }
  return out;
}

// The item count is checked before any byte is built, so a list that is too long fails as a whole.
Bytes RecordFields::byteList(int k, size_t maxCount, const char* what) const {
  const auto values = integerList(k);
  if (values.size() > maxCount)
    fail(k, std::string(what) + " of " + std::to_string(values.size()) + " bytes, at most " + std::to_string(maxCount) +
                " fit in a frame");
  Bytes out;
  for (int32_t v : values) out.push_back(static_cast<uint8_t>(v));
  return out;
}

// Only these fourteen rates are accepted; readLineSettings ignores any other.
bool isProfileRate(int32_t rate) {
  static constexpr std::array<int32_t, 14> rates = {110,   300,   600,   1200,  2400,  4800,   9600,
                                                    14400, 19200, 38400, 56000, 57600, 115200, 128000};
  return std::find(rates.begin(), rates.end(), rate) != rates.end();
}

int32_t decodeRate(const ProfileText& p, const ProfileRecord& r) { return RecordFields(p, r).integer(1); }

ColumnDef decodeColumn(const ProfileText& p, const ProfileRecord& r) {
  const RecordFields f(p, r);
  ColumnDef d;
  // hasName separates an empty first field from an explicit 0, which both leave nameRow at 0.
  const auto name = f.optionalInteger(1);
  d.hasName = name.has_value();
  d.nameRow = name.value_or(0);
  d.headerRow = f.optionalInteger(2);
  d.unit = f.raw(3);
  d.formula = f.raw(4);
  return d;
}

// Fields are converted in the order the loader uses them: the group, caption and sequence of a skipped record
// and the sequence of a separator are never converted, so they cannot stop a load.
ButtonDef decodeButton(const ProfileText& p, const ProfileRecord& r) {
  const RecordFields f(p, r);
  ButtonDef d;
  d.command = f.integerOr(2, -1);
  d.payload = f.byteList(3, kMaxSentPayload, "payload");
  const auto skip = commaItems(f.raw(7));
  // Only the first comma item of field 7 counts: "1,0" skips the button, "0,1" does not.
  d.skipped = !skip.empty() && skip[0] == "1";
  if (d.skipped) return d;
  d.group = f.integer(6);
  d.captionRow = f.optionalInteger(1);
  // Without a caption row, the hint and sequence fields are never read.
  if (!d.captionRow) return d;
  d.hasHint = !f.raw(4).empty();
  d.sequence = f.integerOr(5, -1);
  return d;
}

ReportDef decodeReport(const ProfileText& p, const ProfileRecord& r) {
  const RecordFields f(p, r);
  return {f.optionalInteger(1), f.raw(3), f.raw(4), f.raw(6)};
}

SequenceStep decodeStep(const ProfileText& p, const ProfileRecord& r) {
  const RecordFields f(p, r);
  SequenceStep d;
  // A step may hold one byte more than a button payload.
  d.bytes = f.byteList(2, kMaxSentPayload + 1, "step");
  d.id = f.integer(3);
  d.sendMark = f.integer(4);
  d.spare = f.integer(5);
  d.next = f.integerOr(6, -1);
  return d;
}

Handler decodeHandler(const ProfileText& p, const ProfileRecord& r) {
  const RecordFields f(p, r);
  Handler d;
  d.patterns = f.integerList(1);
  d.action = f.integerOr(2, -1);
  d.argument = f.raw(3);
  d.sequence = f.integerOr(4, -1);
  return d;
}

FaultDef decodeFault(const ProfileText& p, const ProfileRecord& r) {
  const RecordFields f(p, r);
  return {f.integerOr(1, 0), f.optionalInteger(2)};
}

SettingDef decodeSetting(const ProfileText& p, const ProfileRecord& r) {
  const RecordFields f(p, r);
  SettingDef d;
  for (int k = 0; k < 6; ++k) d.fields[k] = f.raw(k + 1);
  return d;
}

// Fields 1 to 3 select group 0 to 2; any other value keeps the last choice, so 2 then 5 both give
// 1.
int ButtonGroupChooser::choose(int32_t field) {
  if (field >= 1 && field <= 3) current_ = field - 1;
  return current_;
}

// Dot-separated parts are compared in order with the version's decimal text, and "*" matches any
// number. A pattern with fewer parts matches as a prefix: "1.*" fits {1,7,0,0}. One with more
// parts than the version, or more than four, never matches, and "01" never matches 1.
bool versionMatches(std::string_view pattern, const std::vector<int>& version) {
  size_t i = 0, start = 0;
  while (true) {
    const size_t dot = pattern.find('.', start);
    const std::string_view part = pattern.substr(start, dot == std::string_view::npos ? dot : dot - start);
    if (i >= version.size() || i >= 4) return false;
    if (part != "*" && part != std::to_string(version[i])) return false;
    ++i;
    if (dot == std::string_view::npos) return true;
    start = dot + 1;
  }
}

}  // namespace varmex
