#pragma once
#include <string>

#include "core/Core.h"

namespace varmex {

// A time-stamped line in the information panel; an empty text appends an empty line without a time.
void addInfo(Core& core, const std::string& mess);
// Appends to the last line of the information panel (its only line when it is empty).
void appendToLastInfoLine(Core& core, const std::string& text);
// Replaces the last line of the information panel (its only line when it is empty).
void replaceLastInfoLine(Core& core, const std::string& text);
// The tray notice, titled with the translation row `titleRow`; `log` also writes the text with addInfo.
void trayNotice(Core& core, NoticeKind kind, int titleRow, const std::string& text, bool log);

// The Rx/Tx indicators: set by senders and the receive event, refreshed every 500 ms.
void showTransmit(Core& core);
void showReceive(Core& core);
void Timer1Timer(Core& core);

// Toggles panel 0..3 (chart, settings, table, information), then lays the panels out again.
void togglePanel(Core& core, int panel);
bool panelsSizeChange(Core& core);
void btnClearClick(Core& core);

// Start-up of the main window. `russianLocale` is the user's locale being Russian.
void FormCreate(Core& core, bool russianLocale);

}  // namespace varmex
