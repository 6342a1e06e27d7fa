#include "formula/TMathParser.h"

namespace varmex {

TMathParser::TMathParser() = default;
TMathParser::~TMathParser() = default;

Extended TMathParser::CalcFormula(const std::string&) { return 0; }

}  // namespace varmex
