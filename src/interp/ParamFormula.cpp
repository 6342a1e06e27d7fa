#include "interp/ParamFormula.h"

namespace varmex {

Extended CalcParamFormula(TMathParser& parser, const std::string& formula, int, int, const Bytes&, const Bytes&) {
  parser.ClearError();
  return parser.CalcFormula(formula);
}

}  // namespace varmex
