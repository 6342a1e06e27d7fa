#pragma once
#include "core/Core.h"
#include "reports/ReportDraft.h"

namespace varmex {

// The statistics report (black-box kind 42): counters and running times from the statistic entries in
// MemoryImage, then the fault records fetched from the unit one by one onto the fault pages. False when the
// program began to end meanwhile. Without the unit's identity the code and serial number show as "---".
bool drawStatisticsReport(Core& core, const ReportDate& date, ReportDraft& draft, const UnitIdentity& identity);

// Units that count running time per power level (ten levels) rather than per mode (three).
bool isPowerUnit(const std::vector<int>& version);

}  // namespace varmex
