/*
 * Builds a report as canvases of drawing operations and turns them into a ReportDocument.
 * ReportDraft starts the work canvas with the page border and the logo. CanvasPen appends
 * operations to one canvas, picked by its index, and addFaultPage appends further canvases.
 * finish() decides which canvas areas are printed or saved, and where the window shows them. The
 * free functions format the texts and file names that the report layouts share.
 */
#include "reports/ReportDraft.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "i18n/Language.h"

namespace varmex {

using namespace page;

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr int kTitleRow = 13;  // "Report"
constexpr int kCodeRow = 116;
constexpr int kSeriesRow = 117;
// A saved picture is three times the page's height; a paged report's pictures take that height from the
// picture the page lies on.
constexpr double kPictureScale = 3;

// Each canvas starts with one white fill over its whole area, so everything drawn later lies on
// white.
ReportCanvas blankCanvas(int width, int height) {
  return {width, height, {{DrawOp::Kind::Fill, 0, 0, width, height, 0, false, {}, kWhite}}};
}

// The height is three times pictureOfHeight, and the width is that height over √2, truncated: 940
// gives 2820 × 1994, and 1080 gives 3240 × 2291.
OutputPage pagedPicture(int canvas, PixelRect source, int pictureOfHeight) {
  const int height = static_cast<int>(kPictureScale * pictureOfHeight);
  return {canvas, source, static_cast<int>(height / std::sqrt(2.0)), height};
}

}  // namespace

void CanvasPen::text(int x, int y, int size, bool bold, const std::string& text) {
  if (text.empty()) return;
  ops().push_back({DrawOp::Kind::Text, x, y, 0, 0, size, bold, text, 0});
}

void CanvasPen::box(int x1, int y1, int x2, int y2) {
  ops().push_back({DrawOp::Kind::Box, x1, y1, x2, y2, 0, false, {}, 0});
}

void CanvasPen::fill(int x1, int y1, int x2, int y2, uint32_t rgb) {
  ops().push_back({DrawOp::Kind::Fill, x1, y1, x2, y2, 0, false, {}, rgb});
}

void CanvasPen::image(const std::string& name, int x, int y) {
  ops().push_back({DrawOp::Kind::Image, x, y, 0, 0, 0, false, name, 0});
}

ReportDraft::ReportDraft() : doc_(std::make_shared<ReportDocument>()) {
  doc_->canvases.push_back(blankCanvas(kCanvasWidth, kCanvasHeight));
  CanvasPen pen = first();
  pen.box(PL, PT, PL + PW, 2 * PH + PT);
  pen.image("logo", PL + 30, PT + 20);
}

void ReportDraft::addFaultPage() {
  // This is decided before the push, because faultPages() counts every canvas after the first.
  const bool firstOne = faultPages() == 0;
  doc_->canvases.push_back(firstOne ? blankCanvas(PW, PH) : blankCanvas(kCanvasWidth, kCanvasHeight));
  faultPage().box(0, 0, PW, PH);
}

std::shared_ptr<ReportDocument> ReportDraft::finish(std::string title, bool entryFields) {
  ReportDocument& d = *doc_;
  d.title = std::move(title);
  const PixelRect onCanvas{PL, PT, PW, PH};
  d.displayWidth = kCanvasWidth;
  d.display = {{0, onCanvas, PL, PT}};
  if (entryFields) {
    // 3 × 665 = 1995 and 3 × 940 = 2820.
    const auto pictureWidth = static_cast<int>(std::nearbyint(kPictureScale * PW));
    const auto pictureHeight = static_cast<int>(std::nearbyint(kPictureScale * PH));
    d.pages = {{0, onCanvas, pictureWidth, pictureHeight}};
    d.displayHeight = kCanvasHeight;
    // Over the display, right of the page's middle; their texts land at x 400 of the page, 22 pixels apart.
    for (int i = 0; i < 4; ++i)
      d.entryFields.push_back({{kFieldsLeft, kFieldsTop + i * kFieldStep, kFieldsWidth, kFieldStep}, 400, 70 + 22 * i});
    d.entryFontSize = kFieldStep / 2;
    return doc_;
  }
  // The first page is taken 40 pixels deeper than it is shown: the page runs on below its last line.
  d.pages = {pagedPicture(0, {PL, PT, PW, kCanvasHeight - 40 - PT}, kCanvasHeight)};
  const int faultPageCount = faultPages();
  for (int p = 0; p < faultPageCount; ++p) {
    const PixelRect page{0, 0, PW, PH};
    // Only the first fault page has a page-sized canvas, so only its picture is sized from PH. In
    // the window, fault page p + 1 lies at (940 + 40) × (p + 1) + 60: 1040 for the first and 2020
    // for the second.
    d.pages.push_back(pagedPicture(p + 1, page, p == 0 ? PH : kCanvasHeight));
    d.display.push_back({p + 1, page, PL, (PH + kPageGap) * (p + 1) + PT});
  }
  // PageCount + 2 screens of 1080: the first page and each fault page, one below the other.
  d.displayHeight = (faultPageCount + 1) * kCanvasHeight;
  return doc_;
}

std::string labelled(const State& state, int row, const std::string& value) {
  return translate(state, row) + ": " + value;
}

std::string dateLine(const ReportDate& date) {
  char time[16];
  std::snprintf(time, sizeof time, "%d:%02d", date.hour, date.minute);
  return date.date + "    " + time;
}

UnitIdentity identityFromBytes(const State& state) {
  const auto& id = state.device.IdentityBytes;
  const bool known = std::any_of(id.begin(), id.end(), [](int b) { return b != 0; });
  // Bytes {2, 20, 1, 226, 64} give code 2 × 256 + 20 = 532 and serial 65536 + 226 × 256 + 64 =
  // 123456.
  return {known, id[0] * 256 + id[1], id[2] * 65536 + id[3] * 256 + id[4]};
}

std::string reportTitle(const State& state, const UnitIdentity& unit) {
  std::string title = translate(state, kTitleRow);
  if (unit.known)
    title += " \u2014 " + translate(state, kCodeRow) + " " + std::to_string(unit.code) + ", " +
             translate(state, kSeriesRow) + " " + std::to_string(unit.serial);
  return title;
}

std::string reportFileStem(const UnitIdentity& unit, const ReportDate& date) {
  const std::string who = unit.known ? std::to_string(unit.code) + "-" + std::to_string(unit.serial) : "report";
  return who + "-" + date.date;
}

}  // namespace varmex
