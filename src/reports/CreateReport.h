#pragma once
#include <memory>

#include "core/Core.h"
#include "core/ReportPages.h"
#include "formula/TMathParser.h"

namespace varmex {

// The operation report of a unit that speaks command frames, from the black box in MemoryImage: the
// statistics report for kind 42, the profile's report lines for kinds "0" to "9". A kind without report lines
// logs "Unknown version of black box: " with the kind and "Contact the developers" and gives no report; so
// does an image too short to tell the kind. Also nothing while the program is ending.
std::shared_ptr<ReportDocument> CreateReport(Core& core, TMathParser& parser);

// The integral report of a unit that speaks variable frames; nothing when the program began to end meanwhile.
std::shared_ptr<ReportDocument> CreateReportIntegral(Core& core);

}  // namespace varmex
