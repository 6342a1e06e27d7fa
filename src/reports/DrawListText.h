#pragma once
#include <string>

#include "core/ReportPages.h"

namespace varmex {

// A report's drawing operations as text, one per line in drawing order, canvas by canvas:
//   page N                                 canvas N (0: the first page's work canvas, then the fault pages)
//   text X Y SIZE bold|regular TEXT
//   box X1 Y1 X2 Y2
//   fill X1 Y1 X2 Y2 RRGGBB
//   image NAME X Y
std::string drawListText(const ReportDocument& report);

}  // namespace varmex
