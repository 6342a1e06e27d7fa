#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/Bytes.h"
#include "core/ProfileTables.h"
#include "profiles/FieldText.h"
#include "profiles/ProfileText.h"

namespace varmex {

// A profile record that cannot be used; the message names file, line, record, field and the offending text.
class ProfileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "FILE:LINE: record N 'T': field K" for field K (1-based) of a record.
std::string fieldPlace(const ProfileText& profile, const ProfileRecord& record, int field);

// Reads the typed fields of one record; every failure is a ProfileError naming the field.
class RecordFields {
 public:
  RecordFields(const ProfileText& profile, const ProfileRecord& record) : profile_(profile), record_(record) {}
  const std::string& raw(int k) const;
  int32_t integer(int k) const;  // required
  int32_t integerOr(int k, int32_t fallback) const;
  std::optional<int32_t> optionalInteger(int k) const;
  std::vector<int32_t> integerList(int k) const;
  // Items taken modulo 256; more than `maxCount` items is an error.
  Bytes byteList(int k, size_t maxCount, const char* what) const;
  [[noreturn]] void fail(int k, const std::string& message) const;

 private:
  const ProfileText& profile_;
  const ProfileRecord& record_;
};

// '0': standard rates the port is set to; any other value leaves the rate alone.
bool isProfileRate(int32_t rate);

struct ColumnDef {      // '4'
  int32_t nameRow = 0;  // 0 when the field is empty
  bool hasName = false;
  std::optional<int32_t> headerRow;
  std::string unit, formula;
};

struct ButtonDef {                    // '5'
  std::optional<int32_t> captionRow;  // none: a separator
  int32_t command = -1;
  Bytes payload;
  bool hasHint = false;
  int32_t sequence = -1;
  int32_t group = 0;
  bool skipped = false;
};

struct ReportDef {  // '6'
  std::optional<int32_t> label;
  std::string format, formula, code;
};

struct FaultDef {  // '9'
  int32_t code = 0;
  std::optional<int32_t> textRow;
};

struct SettingDef {  // 'A': name row, formula, choices, minimum, maximum, command; all raw text
  std::array<std::string, 6> fields;
};

int32_t decodeRate(const ProfileText& profile, const ProfileRecord& record);
ColumnDef decodeColumn(const ProfileText& profile, const ProfileRecord& record);
ButtonDef decodeButton(const ProfileText& profile, const ProfileRecord& record);
ReportDef decodeReport(const ProfileText& profile, const ProfileRecord& record);
SequenceStep decodeStep(const ProfileText& profile, const ProfileRecord& record);
Handler decodeHandler(const ProfileText& profile, const ProfileRecord& record);
FaultDef decodeFault(const ProfileText& profile, const ProfileRecord& record);
SettingDef decodeSetting(const ProfileText& profile, const ProfileRecord& record);

// The ribbon group of a button: 1..3 choose Diagnostics, Control, Malfunctions (0..2); any other value joins
// the group of the previous button record that was not skipped.
class ButtonGroupChooser {
 public:
  // The group index, or -1 when there is no earlier group to join.
  int choose(int32_t field);

 private:
  int current_ = -1;
};

// A '2' pattern such as "3.*.14.9" against the four version numbers.
bool versionMatches(std::string_view pattern, const std::vector<int>& version);

}  // namespace varmex
