/*
 * Turns a report's canvases into plain text, one drawing operation per line, so a drawing can be
 * compared or inspected without rendering it.
 */
#include "reports/DrawListText.h"

#include <cstdio>

namespace varmex {

namespace {

std::string corners(const DrawOp& op) {
  return std::to_string(op.x1) + " " + std::to_string(op.y1) + " " + std::to_string(op.x2) + " " +
         std::to_string(op.y2);
}

}  // namespace

std::string drawListText(const ReportDocument& report) {
  std::string out;
  for (size_t n = 0; n < report.canvases.size(); ++n) {
    // Canvases are numbered from 0 in the order the report stores them.
    out += "page " + std::to_string(n) + "\n";
    for (const DrawOp& op : report.canvases[n].ops) {
      switch (op.kind) {
        case DrawOp::Kind::Text:
          out += "text " + std::to_string(op.x1) + " " + std::to_string(op.y1) + " " + std::to_string(op.size) +
                 (op.bold ? " bold " : " regular ") + op.text;
          break;
        case DrawOp::Kind::Box:
          out += "box " + corners(op);
          break;
        case DrawOp::Kind::Fill: {
          char rgb[8];
          // Only the low 24 bits are printed, as six uppercase hex digits: 0x12FF8800 prints
          // FF8800. The buffer holds those six digits and the terminator.
          std::snprintf(rgb, sizeof rgb, "%06X", static_cast<unsigned>(op.color & 0xFFFFFF));
          out += "fill " + corners(op) + " " + rgb;
          break;
        }
        case DrawOp::Kind::Image:
          out += "image " + op.text + " " + std::to_string(op.x1) + " " + std::to_string(op.y1);
          break;
      }
      out += "\n";
    }
  }
  return out;
}

}  // namespace varmex
