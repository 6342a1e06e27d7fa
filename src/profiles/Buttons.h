#pragma once
#include "core/Core.h"

namespace varmex {

// A profile button with number (tag) k was clicked.
void ButtonsClick(Core& core, int k);
// Writes the command sequence `id` depth first; true when one of its own steps was written.
bool runSequence(Core& core, int id);
// A fuel-pump option (tag 125, 113, 77, 75 or 100) was chosen.
void chooseFuelOption(Core& core, int tag);
void sendFuelPumpChoice(Core& core, int code);
void Timer2Timer(Core& core);
void VoltageButtonClickRead(Core& core);
void VoltageButtonClick12(Core& core);
void VoltageButtonClick24(Core& core);

// The read and write buttons of the hysteresis, voltage and pressure groups, and the two hidden actions.
enum class FixedButton { ReadGis, WriteGis, ReadMin, WriteMin, ReadMax, WriteMax, PressRead, PressWrite, Action21, Action22 };
void fixedButtonClick(Core& core, FixedButton button);

}  // namespace varmex
