#pragma once
#include <cstdint>
#include <string>

#include "core/Core.h"

namespace varmex {

// Writes the command frame (sender 3) when the port is open and returns true; false and nothing written when it
// is closed, or when the payload is longer than a frame can carry.
bool sendCommand(Core& core, uint16_t cmd, const Bytes& data = {});
// Writes a variable frame when the port is open; does nothing when it is closed.
void SendProtocol4(Core& core, const std::string& group, const std::string& name, uint8_t typ, uint32_t addr,
                   double val);
// Shows the transmit indicator and writes a whole frame; a closed port raises PortError.
void writeFrame(Core& core, const Bytes& frame);

}  // namespace varmex
