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
std::string reportTitle(const State& state, bool identityKnown, int64_t code, int64_t serial);

}  // namespace varmex
