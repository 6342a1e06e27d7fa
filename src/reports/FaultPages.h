#pragma once
#include <string>

#include "core/State.h"
#include "reports/BlackBox.h"
#include "reports/ReportDraft.h"

namespace varmex {

// The fault pages of a paged report: a header on each, records one below the other, a new page when the
// current one holds its number of records.
class FaultPages {
 public:
  // Makes the first fault page with its header.
  FaultPages(ReportDraft& draft, const State& state, int recordsPerPage);

  // False once the last page the report can hold is full.
  bool hasRoom() const;
  // A record begins, on a new page when the current one is full.
  void beginRecord();
  // One line of the record: regular, size 9, at x 20.
  void line(const std::string& text);
  // The separator under a record.
  void endRecord();

 private:
  void header();

  ReportDraft& draft_;
  const State& state_;
  int perPage_;
  int onPage_ = 0;
  int y_ = 0;
};

// The summary on the first page from y on: the heading "Faults", then each tallied code and how often it came.
void drawFaultSummary(CanvasPen pen, const State& state, const FaultTally& tally, int y);

}  // namespace varmex
