/*
 * Turns the engine's numeric error codes into short English names and joins each name with the
 * engine's own text for the same code. Codes 1 to 15 describe program structure, codes 101 to 106
 * describe expression evaluation, and any other code reads "unknown error".
 */
#include "formula/ErrorNames.h"

namespace varmex {

// 102 is set for unbalanced brackets, and 103 to 106 come from division and computeBuiltin.
std::string englishErrorName(int code) {
  switch (code) {
    case 1:
      return "variable not found";
    case 2:
      return "assignment (=) expected";
    case 3:
      return "identifier expected";
    case 4:
      return "unknown identifier";
    case 5:
      return "\"(\" expected";
    case 6:
      return "error in a comparison or shift operator";
    case 7:
      return "\"{\" expected";
    case 8:
      return "\")\" expected";
    case 9:
      return "\";\" expected";
    case 10:
      return "cannot read an included file";
    case 11:
      return "\"}\" expected";
    case 12:
      return "BREAK or CONTINUE outside a loop";
    case 13:
      return "UNTIL expected";
    case 14:
      return "brackets do not match in the UNTIL condition";
    case 15:
      return "' expected";
    case 101:
      return "syntax error in the expression";
    case 102:
      return "brackets do not match";
    case 103:
      return "division by 0";
    case 104:
      return "root of a negative number";
    case 105:
      return "logarithm of a number not above 0";
    case 106:
      return "floating-point error";
    // Duplicate case labels would not compile, so these two constants must differ from 1..15 and
    // 101..106.
    case TMathParser::kErrorStepLimit:
      return "step limit reached";
    case TMathParser::kErrorNesting:
      return "blocks nested too deeply";
    default:
      return "unknown error";
  }
}

std::string engineErrorText(const TMathParser& parser, int code) {
  // For 102 this gives "brackets do not match (", the parser's text for 102, then ")".
  return englishErrorName(code) + " (" + parser.GetPrgError(code) + ")";
}

}  // namespace varmex
