#pragma once
#include "core/Core.h"
#include "reports/ReportDraft.h"

namespace varmex {

// The integral report of a unit that speaks variable frames: identity, counters and running times read by
// name, the power levels by address, and the fault log read as a chain of "BBx" entries onto the fault pages.
// A value the unit does not give shows as "---", with a log line naming it. Reading stops early when the user
// stops it or the port closes: the report then holds what was read. False when the program began to end
// meanwhile. `identity` is the unit's, when it answered.
bool drawIntegralReport(Core& core, const ReportDate& date, ReportDraft& draft, UnitIdentity& identity);

// How the integral report shows a fault-log entry; nullptr for a name that ends a record.
struct LogEntryShow {
  const char* name;
  int row;  // the label's translation row; 0: the entry's name is its label
  enum class As { General, Duration, Character, Whole, OneDecimal } as;
};
const LogEntryShow* logEntryShow(const std::string& name);

}  // namespace varmex
