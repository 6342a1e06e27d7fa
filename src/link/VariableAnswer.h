#pragma once
#include "core/Core.h"

namespace varmex {

// Stores a good variable answer (15 bytes, CRC checked) as the last variable answer and shows the
// black-box progress line for "BBx".
void processVariableAnswer(Core& core, const Bytes& frame);

}  // namespace varmex
