#pragma once
#include <stdexcept>
#include <string>

namespace varmex {

// Every value of the formula engine: x87 extended precision (64-bit significand).
using Extended = long double;

// The engine's own exception, carrying only a message.
class EParserError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The formula engine: evaluates formulas (and, later, small programs).
class TMathParser {
 public:
  TMathParser();
  ~TMathParser();

  // Prepares and evaluates one formula. Does not clear a pending error code.
  Extended CalcFormula(const std::string& AFormula);
  void ClearError() { prgError_ = 0; }
  int GetError() const { return prgError_; }
  // The decimal separator of the user's locale, accepted in literals besides ".".
  void setDecimalSeparator(char32_t separator) { decimalSeparator_ = separator; }

 private:
  int prgError_ = 0;
  char32_t decimalSeparator_ = U'.';
};

}  // namespace varmex
