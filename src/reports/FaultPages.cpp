/*
 * Lays fault records out over the report's fault pages and draws the fault summary on the first
 * page. A FaultPages object keeps the current page's pen position and how many records that page
 * holds. place() checks the room through fits(), and when a new page is needed it adds one through
 * the draft and redraws the header, which moves the pen back to the page top.
 */
#include "reports/FaultPages.h"

#include "i18n/Language.h"

namespace varmex {

namespace {
constexpr int kFaultsRow = 135;
constexpr int kPageRow = 73;
constexpr int kFaultCodeRow = 137;
constexpr int kRepetitionsRow = 138;
constexpr int kX = 20;
constexpr int kLine = 18;
constexpr int kBottom = page::PH - 20;  // the lowest a record's separator may reach
}  // namespace

FaultPages::FaultPages(ReportDraft& draft, Core& core, int recordsPerPage)
    : draft_(draft), core_(core), perPage_(recordsPerPage) {
  draft_.addFaultPage();
  header();
}

bool FaultPages::fits(size_t lines) const {
  // Room counts the record's lines plus its separator, each kLine high: 4 lines from y 100 need
  // 100 + 5 * 18 = 190 to be at most kBottom.
  return onPage_ < perPage_ && y_ + static_cast<int>(lines + 1) * kLine <= kBottom;
}

bool FaultPages::place(const std::vector<std::string>& lines) {
  // A page always takes its first record, however long: a record never runs off a page it started on.
  if (onPage_ > 0 && !fits(lines.size())) {
    // Once the report holds its last fault page, the record is not drawn and placing stops.
    if (draft_.faultPages() >= page::kMaxFaultPages) return false;
    draft_.addFaultPage();
    onPage_ = 0;
    header();
  }
  ++onPage_;
  CanvasPen pen = draft_.faultPage();
  for (const std::string& text : lines) {
    pen.text(kX, y_, 9, false, text);
    y_ += kLine;
  }
  pen.text(kX, y_, 9, false, std::string(65, '_'));
  // Two line steps after the separator leave a blank line before the next record.
  y_ += 2 * kLine;
  return true;
}

void FaultPages::header() {
  y_ = page::kTop;
  CanvasPen pen = draft_.faultPage();
  pen.text(kX, y_, 12, true,
           translate(core_.state, kFaultsRow) + ", " + translate(core_.state, kPageRow) + " " +
               std::to_string(draft_.faultPages()));
  y_ += 24;
  pen.text(kX, y_, 12, true, std::string(60, '_'));
  y_ += 48;
}

void drawFaultSummary(CanvasPen pen, const State& state, const FaultTally& tally, int y) {
  const int x = page::PL + 20;
  pen.text(x, y, 9, true, translate(state, kFaultsRow));
  y += 27;
  for (const FaultTally::Slot& slot : tally.listed()) {
    pen.text(x, y, 9, false, labelled(state, kFaultCodeRow, std::to_string(slot.code)));
    y += kLine;
    pen.text(x, y, 9, false, labelled(state, kRepetitionsRow, std::to_string(slot.count)));
    y += 27;
  }
}

}  // namespace varmex
