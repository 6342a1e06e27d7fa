/*
 * Reads cell text as a number by normalising it to an optional '-', digits and one '.', then
 * parsing it with from_chars.
 */
#include "charts/CellNumbers.h"

#include <charconv>
#include <string>

namespace varmex {

std::optional<double> cellNumber(std::string_view text, char decimalSeparator) {
  std::string plain;
  size_t i = 0;
  // '+' is dropped because from_chars does not accept it.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    if (text[i] == '-') plain += '-';
    ++i;
  }
  bool digits = false, separator = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits = true;
      plain += c;
    } else if ((c == decimalSeparator || c == '.' || c == ',') && !separator) {
      separator = true;
      plain += '.';
    } else {
      // A second separator, as in "1.2.3", makes the text non-numeric.
      return std::nullopt;
    }
  }
  // A text with a sign or separator but no digits, such as "-" or ".", is not a number.
  if (!digits) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (error != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
  return value;
}

bool isNumericColumn(const TextGrid& table, int col, char decimalSeparator) {
  // Row 0 is skipped, and a column with no filled rows counts as numeric.
  for (int row = 1; row < table.rowCount(); ++row) {
    const std::string& text = table.cell(col, row);
    if (!text.empty() && !cellNumber(text, decimalSeparator)) return false;
  }
  return true;
}

}  // namespace varmex
