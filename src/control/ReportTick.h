#pragma once
#include "core/Core.h"
#include "formula/TMathParser.h"

namespace varmex {

// The 100 ms report tick: a requested report is built (the integral report once the unit speaks variable
// frames, else the operation report) and handed to the window. A request made while a report reads the black
// box waits for the next tick after it.
void TimerReportTimer(Core& core, TMathParser& parser);

}  // namespace varmex
