#pragma once
#include <string>
#include <vector>

#include "core/Core.h"
#include "reports/BlackBox.h"
#include "reports/ReportDraft.h"

namespace varmex {

// The fault pages of a paged report: a header on each, records one below the other, a new page when the
// current one holds its number of records or has no room left for the next record's lines.
class FaultPages {
 public:
  // Makes the first fault page with its header.
  FaultPages(ReportDraft& draft, Core& core, int recordsPerPage);

  // Puts one record on the pages: its lines (regular, size 9, at x 20) and the separator under them. False
  // when it would need a page beyond the last one the report can hold.
  bool place(const std::vector<std::string>& lines);

 private:
  void header();
  bool fits(size_t lines) const;

  ReportDraft& draft_;
  Core& core_;
  int perPage_;
  int onPage_ = 0;
  int y_ = 0;
};

// The summary on the first page from y on: the heading "Faults", then each tallied code and how often it came.
void drawFaultSummary(CanvasPen pen, const State& state, const FaultTally& tally, int y);

}  // namespace varmex
