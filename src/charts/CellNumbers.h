#pragma once
#include <optional>
#include <string_view>

#include "core/TextGrid.h"

namespace varmex {

// A live-table cell read as a number: an optional sign, digits and at most one decimal separator, which is the
// user's (`decimalSeparator`) or '.'. Anything else is text.
std::optional<double> cellNumber(std::string_view text, char decimalSeparator);

// A column whose filled cells from row 1 on are all numbers (empty cells are not yet filled, not text).
bool isNumericColumn(const TextGrid& table, int col, char decimalSeparator);

}  // namespace varmex
