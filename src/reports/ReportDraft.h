#pragma once
#include <memory>
#include <string>

#include "core/ReportPages.h"
#include "core/State.h"

namespace varmex {

// The geometry every report shares: an A4-proportioned page on a 1920 x 1080 work canvas.
namespace page {
constexpr int kCanvasWidth = 1920;
constexpr int kCanvasHeight = 1080;
constexpr int PH = 940;          // page height
constexpr int PW = 665;          // Nearest(940 / sqrt 2)
constexpr int PL = 628;          // Nearest(960 - PW / 2)
constexpr int PT = 60;           // page top
constexpr int kLogoWidth = 108;  // the logo's picture
constexpr int kLogoHeight = 102;
constexpr int HX = PL + kLogoWidth + 70;  // the heading block's text
constexpr int kTop = PT + 20;             // the first line of text
constexpr int kMaxFaultPages = 51;
// The four entry fields of a report drawn from the profile's report lines lie over this area of the first page
// (canvas pixels): left Nearest(1920 / 1.9), top Nearest(1080 / 8.4), width 1920 / 8, one under the other
// Nearest(1080 / 45) apart. Text lines beside them must end left of it.
constexpr int kFieldsLeft = 1011;
constexpr int kFieldsTop = 129;
constexpr int kFieldStep = 24;
constexpr int kFieldsWidth = 240;
constexpr int kFieldsBottom = kFieldsTop + 4 * kFieldStep;
constexpr int kPageGap = 40;  // gray between the pages in the report window
}  // namespace page

// Draws on one canvas of a report: texts with their font, bordered boxes, fills and pictures, in order. It
// holds the canvas by its number, so pages added meanwhile do not move it away.
class CanvasPen {
 public:
  CanvasPen(std::vector<ReportCanvas>& canvases, size_t index) : canvases_(&canvases), index_(index) {}
  // An empty text draws nothing.
  void text(int x, int y, int size, bool bold, const std::string& text);
  void box(int x1, int y1, int x2, int y2);
  void fill(int x1, int y1, int x2, int y2, uint32_t rgb);
  void image(const std::string& name, int x, int y);

 private:
  std::vector<DrawOp>& ops() { return (*canvases_)[index_].ops; }

  std::vector<ReportCanvas>* canvases_;
  size_t index_;
};

// The unit a report is about, when its identity is known.
struct UnitIdentity {
  bool known = false;
  int64_t code = 0;
  int64_t serial = 0;
};
// The identity in IdentityBytes (code: 2 bytes, serial number: 3 bytes, high first); unknown while all are 0.
UnitIdentity identityFromBytes(const State& state);

// A report while it is drawn: the work canvas with the first page, then the fault pages.
class ReportDraft {
 public:
  // The work canvas with the page (white, black border; its lower edge lies off the canvas) and the logo.
  ReportDraft();

  CanvasPen first() { return CanvasPen(doc_->canvases, 0); }
  // Fault pages: the first is a page-sized canvas, later ones are work-sized canvases holding the page at their
  // top left.
  void addFaultPage();
  CanvasPen faultPage() { return CanvasPen(doc_->canvases, doc_->canvases.size() - 1); }
  // The number of fault pages made.
  int faultPages() const { return static_cast<int>(doc_->canvases.size()) - 1; }

  // The finished report: printed and saved pages and the window's display. A report with entry fields has
  // its one page; a paged report its first page and every fault page.
  std::shared_ptr<ReportDocument> finish(std::string title, bool entryFields);

 private:
  std::shared_ptr<ReportDocument> doc_;
};

// Texts shared by the report layouts.
std::string labelled(const State& state, int row, const std::string& value);  // the row's text, ": ", the value
std::string dateLine(const ReportDate& date);                                 // date, four blanks, H:MM
// The report window's title: "Report", with the unit's code and serial number when they are known.
std::string reportTitle(const State& state, const UnitIdentity& unit);
// The name a report's files are offered under: code-serial-date ("532-123456-2024-05-17"), or report-date
// when the unit is not known.
std::string reportFileStem(const UnitIdentity& unit, const ReportDate& date);

}  // namespace varmex
