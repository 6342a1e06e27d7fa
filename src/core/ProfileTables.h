#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Bytes.h"

namespace varmex {

// The tables a profile load fills, one entry per record of each kind, in file order.

struct ProfileColumn {  // '4': a live-table column
  int32_t id = 0;       // the name's text row (0 when the field is empty)
  std::string name{};   // translated
  std::string unit{};   // a text row number, as written
  std::string formula{};
  bool plotted = false;  // a chart line draws it
  bool operator==(const ProfileColumn&) const = default;
};

struct ProfileButton {  // '5': a command button (separators and skipped records have none)
  int32_t command = -1;
  Bytes payload{};
  int32_t sequence = -1;
  bool operator==(const ProfileButton&) const = default;
};

struct ReportLine {  // '6'
  std::string label{}, format{}, formula{}, code{};
  bool operator==(const ReportLine&) const = default;
};

struct SequenceStep {  // '7': one step of a command sequence
  Bytes bytes;         // the command's low byte, then its payload
  int32_t id = 0, sendMark = 0, spare = 0, next = -1;
  bool operator==(const SequenceStep&) const = default;
};

struct Handler {  // '8': a response handler
  std::vector<int32_t> patterns{};
  int32_t action = -1;
  std::string argument{};
  int32_t sequence = -1;
  bool operator==(const Handler&) const = default;
};

struct Fault {  // '9'
  int32_t code = 0;
  std::string text{};  // translated
  bool operator==(const Fault&) const = default;
};

struct Setting {  // 'A': every field as written
  std::string nameRow{}, formula{}, choices{}, minimum{}, maximum{}, command{};
  bool operator==(const Setting&) const = default;
};

struct ProfileTables {
  std::vector<ProfileColumn> columns;
  std::vector<ProfileButton> buttons;  // by button number (tag)
  std::vector<ReportLine> reportLines;
  std::vector<SequenceStep> steps;
  std::vector<Handler> handlers;
  std::vector<Fault> faults;
  std::vector<Setting> settings;
  int XAxisColumn = 2;  // the live-table column (less one) that gives the charts' X values
  bool operator==(const ProfileTables&) const = default;
};

}  // namespace varmex
