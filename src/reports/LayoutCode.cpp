/*
 * Reads a report line's layout code from its end to tell the black-box kind it belongs to and the
 * shape it draws.
 */
#include "reports/LayoutCode.h"

namespace varmex {

char LayoutCode::c(int i) const {
  const size_t n = code_.size();
  // For a 4-character code such as "1205", c(4) and c(5) both give '1'.
  if (i == 5 && n == 4) return code_[0];
  if (i < 1 || static_cast<size_t>(i) > n) return '\0';
  return code_[n - static_cast<size_t>(i)];
}

LayoutCode::Shape LayoutCode::shape() const {
  const size_t n = code_.size();
  if (n >= 1 && n <= 3) return Shape::Text;
  if (n == 4 && c(3) == '0' && c(4) != '0') return Shape::ColumnHeader;
  if (n >= 4 && c(3) == '0' && c(4) == '0') return Shape::RowHeader;
  if (n >= 5 && c(4) != '0' && c(5) != '0') return code_[0] == 'c' ? Shape::WholeRow : Shape::Cell;
  return Shape::None;
}

bool LayoutCode::belongsTo(const std::string& kind) const {
  // Compares only the last character, so a kind longer than one character never matches.
  return !code_.empty() && kind == code_.substr(code_.size() - 1);
}

int LayoutCode::number(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // Letters continue after the digits: 'C' gives 12.
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return 0;
}

}  // namespace varmex
