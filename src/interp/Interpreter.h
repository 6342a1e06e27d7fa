#pragma once
#include "core/Core.h"
#include "formula/TMathParser.h"

namespace varmex {

// Interprets one good command frame: fixed answers, version, work time and settings, response handlers.
// Runs as one unit of work on the GUI thread, queued behind the receive event that produced the frame; the
// profile's formulas are evaluated by `parser`.
struct TNewThread {
  Bytes Packet;  // the whole frame, start byte to CRC low byte
  void Execute(Core& core, TMathParser& parser);
};

}  // namespace varmex
