// Answers decoded by command number, before and apart from the profile's response handlers.
//
// Short answers: a byte the answer does not carry is never read. Where a missing byte would put a made-up
// value into a control (the second limit of a voltage answer, the nominal voltage) that entry is skipped;
// where the answer describes the unit as a whole (identity, packed version) the missing bytes count as 0.
#include "core/Log.h"
#include "i18n/Language.h"
#include "i18n/Rows.h"
#include "interp/FrameRun.h"
#include "interp/ValueText.h"
#include "link/CommandNumbers.h"
#include "profiles/FieldText.h"

namespace varmex {

namespace {

// Hysteresis 1/33, minimum voltage 1/32, maximum voltage 1/34, pressure 1/35. The spin edits keep each value
// within their range, as they show it.
bool applyControlAnswer(const ReceivedFrame& f, SurfaceState& s) {
  switch (f.commandLow()) {
    case Cmd::Hysteresis & 0xFF:
      if (f.n() < 2) return false;
      s.setSpinEdit(0, f.p(0));
      s.setSpinEdit(1, f.p(1));
      return true;
    case Cmd::MinVoltage & 0xFF:
    case Cmd::MaxVoltage & 0xFF: {
      if (f.n() < 2) return false;
      const int first = f.commandLow() == (Cmd::MinVoltage & 0xFF) ? 2 : 4;
      s.setSpinEdit(first, f.word(0));
      if (f.n() >= 4) s.setSpinEdit(first + 1, f.word(2));
      return true;
    }
    case Cmd::Pressure & 0xFF:
      if (f.n() < 1) return false;
      s.CheckBox1 = f.p(0) == 1;
      return true;
    default:
      return false;
  }
}

void applyNominalVoltage(FrameRun& run) {
  const ReceivedFrame& f = run.frame;
  if (f.commandHigh() != 4 || f.commandLow() != 4 || f.p(0) != 17 || !f.has(2)) return;
  const State& s = run.core.state;
  int& volts = run.core.state.device.NominalVoltage;
  volts = f.p(2);
  if (volts == 12 || volts == 24)
    addInfo(run.core, translate(s, Row::NominalVoltage) + ": " + std::to_string(volts) + " V");
}

void applyIdentity(FrameRun& run) {
  auto& identity = run.core.state.device.IdentityBytes;
  for (int i = 0; i < static_cast<int>(identity.size()); ++i) identity[i] = run.frame.p(i);
}

// The image takes the new length address + count, so it may shrink; it cannot pass 64 KiB + 253 bytes,
// as the address is two bytes and the count at most 253.
void applyMemoryRead(FrameRun& run) {
  const ReceivedFrame& f = run.frame;
  if (f.n() < 2) return;
  Bytes& image = run.core.state.device.MemoryImage;
  TextGrid& grid = run.core.state.grids.StringGrid2;
  const int address = f.word(0);
  const int count = f.n() - 2;
  image.resize(address + count);
  for (int k = 0; k < count; ++k) {
    const int i = address + k;
    image[i] = f.p(k + 2);
    grid.setCell(i % 16 + 1, i / 16 + 1, std::to_string(image[i]));
  }
  run.memoryGridChanged = true;
}

// A black-box answer becomes a frame-like image from byte 2: AA, command, then the payload after its
// leading 3. Bytes 0 and 1 keep what they held.
void applyBlackBox(FrameRun& run) {
  const ReceivedFrame& f = run.frame;
  if (f.n() < 1 || f.p(0) != 3) return;
  Bytes& image = run.core.state.device.MemoryImage;
  image.resize(f.n() + 3);
  image[2] = 0xAA;
  image[3] = static_cast<uint8_t>(f.commandLow());
  for (int k = 1; k < f.n(); ++k) image[k + 3] = f.p(k);
}

}  // namespace

void applyFixedAnswers(FrameRun& run) {
  const ReceivedFrame& f = run.frame;
  if (f.commandHigh() == 1 && applyControlAnswer(f, run.core.state.surface)) run.core.view.controlValuesChanged();
  switch (f.commandLow()) {
    case Cmd::Identity:
      applyNominalVoltage(run);
      applyIdentity(run);
      break;
    case Cmd::MemoryRead:
      applyMemoryRead(run);
      break;
    case Cmd::Statistics:
    case Cmd::FaultRecord:
      applyBlackBox(run);
      break;
    default:
      break;
  }
}

void applyVersionAnswer(FrameRun& run) {
  const ReceivedFrame& f = run.frame;
  State& s = run.core.state;
  if (f.n() > 4)
    s.device.DeviceVersion = {f.p(0), f.p(1), f.p(2), f.p(3)};
  else  // packed: a two-byte first number, the third number in bit 7 of the second
    s.device.DeviceVersion = {f.word(0), f.p(2) & 0x7F, f.p(2) >> 7, f.p(3)};
  s.surface.setSpinRange(2, 8000, 24500);
  s.surface.setSpinRange(4, 13000, 31000);
  run.core.view.controlValuesChanged();
}

void applyWorkTimeAndSettings(FrameRun& run) {
  State& s = run.core.state;
  DeviceState& d = s.device;
  if (s.profile.settings.empty()) return;
  const ReceivedFrame& f = run.frame;
  if (f.commandLow() == Cmd::WorkTime && f.senderBit(2) && s.device.hasWorkTime() && f.n() >= 2) {
    d.WorkTime = f.word(0);
    if (d.WorkTime == 0) {
      d.WorkTime = 40;
      d.WorkTimeText = "40";
    } else if (d.WorkTime == 65535) {
      d.WorkTime = 40;
      d.WorkTimeText = translate(s, Row::Unlimited);
    }
    // Without a settings page yet the text is only kept; the page picks it up when it is built.
    if (const int box = s.settings.firstEdit(); box >= 0) {
      SettingsBox& edit = s.settings.boxes[static_cast<size_t>(box)];
      edit.text = edit.answeredText = d.WorkTimeText;
      run.core.view.settingsBoxChanged(box);
    }
  }
  // A settings command that is no number (the loader has said so) matches no answer; the handlers still run.
  int32_t settingsCommand = -1;
  if (parseWholeNumber(s.profile.settings[0].command, settingsCommand) != NumberCheck::Ok) return;
  if (f.commandLow() == settingsCommand && f.senderBit(2)) {
    d.FirstSettingIsWord = !s.device.hasWorkTime();
    // The block is this answer's payload alone: the page's boxes address it from its first byte, and Apply
    // sends it whole.
    d.SettingsBytes.assign(f.bytes.begin() + 5, f.bytes.begin() + 5 + f.n());
    d.SettingsAnswer = f.bytes;
  }
}

}  // namespace varmex
