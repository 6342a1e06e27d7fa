#pragma once
#include <string>

#include "core/Core.h"

namespace varmex {

// The receive event: `count` bytes are waiting on the port.
void ComPort1RxChar(Core& core, int count);
// The link check after eight seconds without received data.
void Timer3Timer(Core& core);
// The 100 ms tick: port button state (and, later, the settings page and the product search).
void Timer5Timer(Core& core);
// The repeated read of the variable "UBR".
void Timer8Timer(Core& core);
// Starts the adapter loopback self-test.
void aCheckAdapterExecute(Core& core);
// Requests one item with an empty payload (command 0/`command`).
void requestWorkTime(Core& core, int command);
// Opens the port if it is closed, closes it if it is open. Throws PortError when it cannot be opened.
void connect_btnOpenCloseClick(Core& core);
// After the port settings dialog: a port name not yet listed is appended and the last entry selected.
void connect_btnSetupClick(Core& core);
// The device failed under the open port (adapter pulled out, far end gone): close once and tell the user.
void portFailed(Core& core, const std::string& reason);

}  // namespace varmex
