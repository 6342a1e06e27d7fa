#pragma once
#include <string>

#include "core/Core.h"
#include "formula/TMathParser.h"
#include "reports/ReportDraft.h"

namespace varmex {

// The first page of a report drawn from the profile's report lines of black-box `kind` ("0" to "9"): title,
// text and value lines, section headings, and the table whose cells are formulas over MemoryImage.
void drawProfileReport(Core& core, TMathParser& parser, const std::string& kind, const ReportDate& date,
                       ReportDraft& draft);

}  // namespace varmex
