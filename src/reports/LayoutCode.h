#pragma once
#include <string>

namespace varmex {

// The layout code of a report line, read from its end: c(1) is the black-box kind the line belongs to, the
// characters before it choose the line's shape.
class LayoutCode {
 public:
  enum class Shape {
    Text,          // 1 to 3 characters: a text line (c2 "0": the label alone)
    ColumnHeader,  // 4 characters, c3 "0", c4 not "0": heads table column number(c4)
    RowHeader,     // 4 or more, c3 and c4 "0": heads table row number(c5)
    WholeRow,      // 5 or more, c4 and c5 not "0", first character "c": table row number(c5)
    Cell,          // the same with another first character: cell (number(c4), number(c5))
    None,          // draws nothing
  };

  explicit LayoutCode(const std::string& code) : code_(code) {}

  // The i-th character from the end (1-based); c(5) of a 4-character code is its first character; '\0' when
  // the code is too short.
  char c(int i) const;
  Shape shape() const;
  // True when the line belongs to black-box `kind`: its last character, as a text, is the kind.
  bool belongsTo(const std::string& kind) const;
  bool labelOnly() const { return c(2) == '0'; }
  // A whole row's byte stride between table columns: the number of the code's second character.
  int stride() const { return code_.size() > 1 ? number(code_[1]) : 0; }

  // "0".."9" give 0..9, "A".."Z" give 10..35, anything else 0.
  static int number(char c);

 private:
  const std::string& code_;
};

}  // namespace varmex
