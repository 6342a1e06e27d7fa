#include "profiles/Buttons.h"

namespace varmex {

void ButtonsClick(Core&, int) {}
bool runSequence(Core&, int) { return false; }
void chooseFuelOption(Core&, int) {}
void sendFuelPumpChoice(Core&, int) {}
void Timer2Timer(Core&) {}
void VoltageButtonClickRead(Core&) {}
void VoltageButtonClick12(Core&) {}
void VoltageButtonClick24(Core&) {}
void fixedButtonClick(Core&, FixedButton) {}

}  // namespace varmex
