#pragma once
#include <functional>
#include <string>

#include "core/Core.h"

namespace varmex {

// Takes a good command frame from the unit, start byte to CRC.
using CommandFrameHandler = std::function<void(const Bytes& frame)>;

// The receive event: `count` bytes are waiting on the port. Good variable answers are stored at once; good
// command frames from the unit go to `handOver`; bad frames and our own echoes are dropped without a word.
void ComPort1RxChar(Core& core, int count, const CommandFrameHandler& handOver);
// The link check after eight seconds without received data.
void Timer3Timer(Core& core);
// The repeated read of the variable "UBR".
void Timer8Timer(Core& core);
// Requests one item with an empty payload (command 0/`command`).
void requestWorkTime(Core& core, int command);
// Opens the port if it is closed, closes it if it is open. Throws PortError when it cannot be opened.
void connect_btnOpenCloseClick(Core& core);
// After the port settings dialog: a port name not yet listed is appended and the last entry selected.
void connect_btnSetupClick(Core& core);
// The port button offers the opposite of the port's state; called every 100 ms.
void updatePortButton(Core& core);
// The device failed under the open port (adapter pulled out, far end gone): close once and tell the user.
void portFailed(Core& core, const std::string& reason);

}  // namespace varmex
