#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace varmex {

// A report as pages of drawing operations: what the report builder computes and every output (the report
// window, the printer, the pictures, the PDF) paints. Coordinates are pixels of the canvas an operation is on.

struct PixelRect {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

struct DrawOp {
  enum class Kind : uint8_t {
    Text,   // `text` with its cell's top-left corner at (x1, y1), `size` in points at 96 dpi, `bold`
    Box,    // white rectangle from (x1, y1) to (x2, y2), right and bottom edges excluded, with a 1-pixel black border
    Fill,   // rectangle from (x1, y1) to (x2, y2), edges as for Box, in `color` (0xRRGGBB)
    Image,  // the picture named `text` with its top-left corner at (x1, y1)
  };
  Kind kind = Kind::Text;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int size = 0;
  bool bold = false;
  std::string text;
  uint32_t color = 0;
  bool operator==(const DrawOp&) const = default;
};

// One drawing surface: the first page's work canvas, or one fault page.
struct ReportCanvas {
  int width = 0, height = 0;
  std::vector<DrawOp> ops;  // in drawing order
  bool operator==(const ReportCanvas&) const = default;
};

// A page of the printout, the PDF and the saved pictures: a rectangle of a canvas, stretched over the whole
// printed page or over a picture of the given size.
struct OutputPage {
  int canvas = 0;
  PixelRect source;
  int pictureWidth = 0, pictureHeight = 0;
  bool operator==(const OutputPage&) const = default;
};

// Where the report window shows a rectangle of a canvas, in the coordinates of its gray display.
struct DisplayPage {
  int canvas = 0;
  PixelRect source;
  int left = 0, top = 0;
  bool operator==(const DisplayPage&) const = default;
};

// A field the user types into over the page. Its text goes into the printout and the picture at
// (textX, textY) of the page (page pixels).
struct EntryField {
  PixelRect box;  // in display coordinates
  int textX = 0, textY = 0;
  bool operator==(const EntryField&) const = default;
};

struct ReportDocument {
  std::string title;     // of the report window
  std::string fileStem;  // the name its files are offered under: the unit's code, serial number and the date
  std::vector<ReportCanvas> canvases;
  std::vector<OutputPage> pages;
  int displayWidth = 0, displayHeight = 0;
  std::vector<DisplayPage> display;
  std::vector<EntryField> entryFields;  // only a report drawn from the profile's report lines has them
  int entryFontSize = 12;               // points, as the fields show their text
  int printedEntryFontSize = 14;        // points on the printed page
  int pictureScale = 3;                 // a saved picture of a report with entry fields is 3 times the page
  bool operator==(const ReportDocument&) const = default;
};

// The date a report carries, the same in the window and the command-line tool: the date as YYYY-MM-DD (read
// alike in every language), and the time of day.
struct ReportDate {
  std::string date = "2000-01-01";
  int hour = 0;
  int minute = 0;
};

}  // namespace varmex
