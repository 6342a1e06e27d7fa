#pragma once
#include "core/Core.h"
#include "formula/TMathParser.h"

namespace varmex {

// The 100 ms report tick: a requested report is built (the integral report once the unit speaks variable
// frames, else the operation report) and handed to the window. A request made while a report is being built is
// dropped with a log line; without an open port there is no report, and the log and the status bar say so.
void TimerReportTimer(Core& core, TMathParser& parser);

}  // namespace varmex
