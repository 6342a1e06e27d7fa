#pragma once
#include "core/Core.h"
#include "formula/TMathParser.h"

namespace varmex {

// Sends the settings block with the page's settings command; units of types 6 and 10 then get the work time
// from its box (command 2, minutes high byte first, FF FF for unlimited) about half a second later.
void SendSetup(Core& core);
// Timer4, every second: one send of a pending Apply. The third send without an answer ends with the warning.
void Timer4Timer(Core& core);
// The settings watcher of the 100 ms tick: a settings answer rebuilds the page and is announced, as saved when
// it ends an Apply, as received otherwise.
void watchSettingsAnswer(Core& core, TMathParser& parser);

}  // namespace varmex
