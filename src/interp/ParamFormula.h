#pragma once
#include <string>

#include "core/Bytes.h"
#include "formula/TMathParser.h"

namespace varmex {

// Evaluates a profile formula after replacing its byte placeholders (a1, a2, ...): in mode 1 from `data`
// (a whole command frame; aN is element N + 4 + offset), in any other mode from `memoryImage` (element
// N + offset). Clears the engine's error first; exceptions of the engine pass out.
Extended CalcParamFormula(TMathParser& parser, const std::string& formula, int mode, int offset, const Bytes& data,
                          const Bytes& memoryImage);

}  // namespace varmex
