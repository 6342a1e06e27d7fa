#pragma once
#include <optional>
#include <string_view>

#include "core/TextGrid.h"

namespace varmex {

// A live-table cell read as a number: an optional sign, digits and at most one decimal separator: '.', ',' (a
// recording made where the comma is the separator reads in every locale) or the user's (`decimalSeparator`).
// The program never writes a thousands separator, so "1,250" is one and a quarter. Anything else is text.
std::optional<double> cellNumber(std::string_view text, char decimalSeparator);

// A column whose filled cells from row 1 on are all numbers (empty cells are not yet filled, not text).
bool isNumericColumn(const TextGrid& table, int col, char decimalSeparator);

}  // namespace varmex
