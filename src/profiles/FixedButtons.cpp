#include "link/Senders.h"
#include "profiles/Buttons.h"

namespace varmex {

namespace {

constexpr uint16_t kVoltageMode = 0x0400;
constexpr uint16_t kVoltageData = 0x0404;
constexpr uint8_t kNominalVoltage = 17;
constexpr uint16_t kMinVoltage = 288, kHysteresis = 289, kMaxVoltage = 290, kPressure = 291;

void appendWord(Bytes& out, int value) {
  out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
  out.push_back(static_cast<uint8_t>(value & 0xFF));
}

// The nominal voltage is read or written between switching the unit's data mode on and off.
void voltageExchange(Core& core, const Bytes& data) {
  sendCommand(core, kVoltageMode, {1});
  sendCommand(core, kVoltageData, data);
  sendCommand(core, kVoltageMode, {0});
}

void setVoltage(Core& core, int volts) {
  for (MenuItem& item : core.state.voltageMenu)
    if (item.tag == 12 || item.tag == 24) item.image = item.tag == volts ? Image::Marked : Image::None;
  core.view.menuMarksChanged();
  voltageExchange(core, {kNominalVoltage, 0, static_cast<uint8_t>(volts)});
}

}  // namespace

void VoltageButtonClickRead(Core& core) { voltageExchange(core, {kNominalVoltage}); }
void VoltageButtonClick12(Core& core) { setVoltage(core, 12); }
void VoltageButtonClick24(Core& core) { setVoltage(core, 24); }

void fixedButtonClick(Core& core, FixedButton button) {
  const auto& spin = core.state.spinEdit;
  const Bytes hysteresis{static_cast<uint8_t>(spin[0]), static_cast<uint8_t>(spin[1])};
  Bytes limits;
  switch (button) {
    case FixedButton::ReadGis:
      sendCommand(core, kHysteresis);
      break;
    case FixedButton::WriteGis:
    case FixedButton::Action22:
      sendCommand(core, kHysteresis, hysteresis);
      break;
    case FixedButton::ReadMin:
    case FixedButton::Action21:
      sendCommand(core, kMinVoltage);
      break;
    case FixedButton::WriteMin:
      appendWord(limits, spin[2]);
      appendWord(limits, spin[3]);
      sendCommand(core, kMinVoltage, limits);
      break;
    case FixedButton::ReadMax:
      sendCommand(core, kMaxVoltage);
      break;
    case FixedButton::WriteMax:
      appendWord(limits, spin[4]);
      appendWord(limits, spin[5]);
      sendCommand(core, kMaxVoltage, limits);
      break;
    case FixedButton::PressRead:
      sendCommand(core, kPressure);
      break;
    case FixedButton::PressWrite:
      sendCommand(core, kPressure, {static_cast<uint8_t>(core.state.CheckBox1 ? 1 : 2)});
      break;
  }
}

}  // namespace varmex
