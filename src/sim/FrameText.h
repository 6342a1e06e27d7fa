#pragma once
#include <string>

#include "core/Bytes.h"

namespace varmex::sim {

// One line describing a frame for the verbose log, e.g.
//   "0/15 status  sender 02  n 19: 04 05 01 2C ..." or "var P UBR type 30 addr 0: FF FF FF FF".
std::string describeFrame(const Bytes& frame);

}  // namespace varmex::sim
