#pragma once
#include <string>

#include "core/Core.h"

namespace varmex {

// A time-stamped line in the information panel; an empty text appends an empty line without a time.
void addInfo(Core& core, const std::string& mess);
// A line in the information panel without a time stamp.
void addPlainInfoLine(Core& core, const std::string& line);
// Appends to the last line of the information panel (its only line when it is empty).
void appendToLastInfoLine(Core& core, const std::string& text);
// Replaces the last line of the information panel (its only line when it is empty).
void replaceLastInfoLine(Core& core, const std::string& text);
// The tray notice with its title; `log` also writes the text with addInfo.
void trayNotice(Core& core, NoticeKind kind, const std::string& title, const std::string& text, bool log);

// The Rx/Tx indicators: set by senders and the receive event, refreshed every 500 ms by Timer1.
void showTransmit(Core& core);
void showReceive(Core& core);
void Timer1Timer(Core& core);

}  // namespace varmex
