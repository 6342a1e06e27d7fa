#pragma once
#include <functional>
#include <string>

#include "core/Core.h"
#include "formula/TMathParser.h"
#include "reports/ReportDraft.h"

namespace varmex {

// The width of a text in the report's font: text, size in points, bold.
using TextWidth = std::function<int(const std::string&, int, bool)>;

// The first page of a report drawn from the profile's report lines of black-box `kind` ("0" to "9"): title,
// text and value lines, section headings, and the table whose cells are formulas over MemoryImage. A text line
// that would run under the entry fields is broken between words onto further lines (the view measures it).
void drawProfileReport(Core& core, TMathParser& parser, const std::string& kind, const ReportDate& date,
                       ReportDraft& draft);

}  // namespace varmex
