#pragma once
#include "core/Core.h"
#include "reports/ReportDraft.h"

namespace varmex {

// The integral report of a unit that speaks variable frames: identity, counters and running times read by
// name, the power levels by address, and the fault log read as a chain of "BBx" entries onto the fault pages.
// False when the program began to end meanwhile. `code` and `serial` are the unit's, for the window's title.
bool drawIntegralReport(Core& core, const ReportDate& date, ReportDraft& draft, int64_t& code, int64_t& serial);

// How the integral report shows a fault-log entry; nullptr for a name that ends a record.
struct LogEntryShow {
  const char* name;
  int row;  // the label's translation row; 0: the entry's name is its label
  enum class As { General, Duration, Character, Whole, OneDecimal } as;
};
const LogEntryShow* logEntryShow(const std::string& name);

}  // namespace varmex
