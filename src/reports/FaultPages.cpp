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
}  // namespace

FaultPages::FaultPages(ReportDraft& draft, const State& state, int recordsPerPage)
    : draft_(draft), state_(state), perPage_(recordsPerPage) {
  draft_.addFaultPage();
  header();
}

bool FaultPages::hasRoom() const { return onPage_ < perPage_ || draft_.faultPages() < page::kMaxFaultPages; }

void FaultPages::beginRecord() {
  if (++onPage_ <= perPage_) return;
  draft_.addFaultPage();
  onPage_ = 1;
  header();
}

void FaultPages::line(const std::string& text) {
  draft_.faultPage().text(kX, y_, 9, false, text);
  y_ += kLine;
}

void FaultPages::endRecord() {
  draft_.faultPage().text(kX, y_, 9, false, std::string(65, '_'));
  y_ += 2 * kLine;
}

void FaultPages::header() {
  y_ = page::kTop;
  CanvasPen pen = draft_.faultPage();
  pen.text(
      kX, y_, 12, true,
      translate(state_, kFaultsRow) + ", " + translate(state_, kPageRow) + " " + std::to_string(draft_.faultPages()));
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
