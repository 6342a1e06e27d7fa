/*
 * Sends the fixed buttons' commands, built from the spin edits and the check box. It also sends
 * the nominal-voltage exchange, whose read and write are wrapped between switching configuration
 * mode on and off. Every send goes through sendCommand, so on a closed port each frame is skipped
 * without an error.
 */
#include "link/CommandNumbers.h"
#include "link/Senders.h"
#include "profiles/Buttons.h"

namespace varmex {

namespace {

constexpr uint8_t kNominalVoltage = 17;  // the item of the 4/4 exchange

// High byte first: 300 gives 0x01, 0x2C.
void appendWord(Bytes& out, int value) {
  out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
  out.push_back(static_cast<uint8_t>(value & 0xFF));
}

// The nominal voltage is read or written between switching the unit's data mode on and off.
void voltageExchange(Core& core, const Bytes& data) {
  sendCommand(core, Cmd::ConfigMode, {1});
  sendCommand(core, Cmd::NominalVoltage, data);
  sendCommand(core, Cmd::ConfigMode, {0});
}

// Only the 12 and 24 items take a mark, and the one matching volts gets it.
void setVoltage(Core& core, int volts) {
  for (MenuItem& item : core.state.surface.voltageMenu)
    if (item.tag == 12 || item.tag == 24) item.image = item.tag == volts ? Image::Marked : Image::None;
  core.view.menuMarksChanged();
  voltageExchange(core, {kNominalVoltage, 0, static_cast<uint8_t>(volts)});
}

}  // namespace

void VoltageButtonClickRead(Core& core) { voltageExchange(core, {kNominalVoltage}); }
void VoltageButtonClick12(Core& core) { setVoltage(core, 12); }
void VoltageButtonClick24(Core& core) { setVoltage(core, 24); }

void fixedButtonClick(Core& core, FixedButton button) {
  const auto& spin = core.state.surface.spinEdit;
  // Each spin value is cut to its low byte; the pair is used by the hysteresis write.
  const Bytes hysteresis{static_cast<uint8_t>(spin[0]), static_cast<uint8_t>(spin[1])};
  Bytes limits;
  switch (button) {
    case FixedButton::ReadGis:
      sendCommand(core, Cmd::Hysteresis);
      break;
    case FixedButton::WriteGis:
    // Action22 writes the hysteresis exactly as WriteGis does; Action21 below reads as ReadMin
    // does.
    case FixedButton::Action22:
      sendCommand(core, Cmd::Hysteresis, hysteresis);
      break;
    case FixedButton::ReadMin:
    case FixedButton::Action21:
      sendCommand(core, Cmd::MinVoltage);
      break;
    case FixedButton::WriteMin:
      appendWord(limits, spin[2]);
      appendWord(limits, spin[3]);
      sendCommand(core, Cmd::MinVoltage, limits);
      break;
    case FixedButton::ReadMax:
      sendCommand(core, Cmd::MaxVoltage);
      break;
    case FixedButton::WriteMax:
      appendWord(limits, spin[4]);
      appendWord(limits, spin[5]);
      sendCommand(core, Cmd::MaxVoltage, limits);
      break;
    case FixedButton::PressRead:
      sendCommand(core, Cmd::Pressure);
      break;
    case FixedButton::PressWrite:
      // Checked sends 1, unchecked sends 2.
      sendCommand(core, Cmd::Pressure, {static_cast<uint8_t>(core.state.surface.CheckBox1 ? 1 : 2)});
      break;
  }
}

}  // namespace varmex
