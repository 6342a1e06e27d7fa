// Answers decoded by command number, before and apart from the profile's response handlers.
//
// Short answers: a byte the answer does not carry is never read. Where a missing byte would put a made-up
// value into a control (the second limit of a voltage answer, the nominal voltage) that entry is skipped;
// where the answer describes the unit as a whole (identity, packed version) the missing bytes count as 0.
#include "i18n/Language.h"
#include "interp/FrameRun.h"
#include "interp/ValueText.h"
#include "shell/Shell.h"

namespace varmex {

namespace {

constexpr int kNominalVoltageRow = 35;
constexpr int kUnlimitedRow = 67;

// Hysteresis 1/33, minimum voltage 1/32, maximum voltage 1/34, pressure 1/35.
bool applyControlAnswer(const ReceivedFrame& f, State& s) {
  switch (f.commandLow()) {
    case 33:
      if (f.n() < 2) return false;
      s.spinEdit[0] = f.p(0);
      s.spinEdit[1] = f.p(1);
      return true;
    case 32:
    case 34: {
      if (f.n() < 2) return false;
      const int first = f.commandLow() == 32 ? 2 : 4;
      s.spinEdit[first] = f.word(0);
      if (f.n() >= 4) s.spinEdit[first + 1] = f.word(2);
      return true;
    }
    case 35:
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
  State& s = run.core.state;
  s.NominalVoltage = f.p(2);
  if (s.NominalVoltage == 12 || s.NominalVoltage == 24)
    addInfo(run.core, translate(s, kNominalVoltageRow) + ": " + std::to_string(s.NominalVoltage) + " V");
}

void applyIdentity(FrameRun& run) {
  auto& identity = run.core.state.IdentityBytes;
  for (int i = 0; i < static_cast<int>(identity.size()); ++i) identity[i] = run.frame.p(i);
}

// The image takes the new length address + count, so it may shrink; it cannot pass 64 KiB + 253 bytes,
// as the address is two bytes and the count at most 253.
void applyMemoryRead(FrameRun& run) {
  const ReceivedFrame& f = run.frame;
  if (f.n() < 2) return;
  State& s = run.core.state;
  const int address = f.word(0);
  const int count = f.n() - 2;
  s.MemoryImage.resize(address + count);
  for (int k = 0; k < count; ++k) {
    const int i = address + k;
    s.MemoryImage[i] = f.p(k + 2);
    s.StringGrid2.setCell(i % 16 + 1, i / 16 + 1, std::to_string(s.MemoryImage[i]));
  }
  run.memoryGridChanged = true;
}

// A black-box answer becomes a frame-like image from byte 2: AA, command, then the payload after its
// leading 3. Bytes 0 and 1 keep what they held.
void applyBlackBox(FrameRun& run) {
  const ReceivedFrame& f = run.frame;
  if (f.n() < 1 || f.p(0) != 3) return;
  Bytes& image = run.core.state.MemoryImage;
  image.resize(f.n() + 3);
  image[2] = 0xAA;
  image[3] = static_cast<uint8_t>(f.commandLow());
  for (int k = 1; k < f.n(); ++k) image[k + 3] = f.p(k);
}

bool isVersion6or10(const State& s) {
  return !s.DeviceVersion.empty() && (s.DeviceVersion[0] == 6 || s.DeviceVersion[0] == 10);
}

}  // namespace

void applyFixedAnswers(FrameRun& run) {
  const ReceivedFrame& f = run.frame;
  if (f.commandHigh() == 1 && applyControlAnswer(f, run.core.state)) run.core.view.controlValuesChanged();
  switch (f.commandLow()) {
    case 4:
      applyNominalVoltage(run);
      applyIdentity(run);
      break;
    case 11:
      applyMemoryRead(run);
      break;
    case 42:
    case 43:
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
    s.DeviceVersion = {f.p(0), f.p(1), f.p(2), f.p(3)};
  else  // packed: a two-byte first number, the third number in bit 7 of the second
    s.DeviceVersion = {f.word(0), f.p(2) & 0x7F, f.p(2) >> 7, f.p(3)};
  s.spinMin[2] = 8000;
  s.spinMax[2] = 24500;
  s.spinMin[4] = 13000;
  s.spinMax[4] = 31000;
  run.core.view.controlValuesChanged();
}

void applyWorkTimeAndSettings(FrameRun& run) {
  State& s = run.core.state;
  if (s.SettingCommands.empty()) return;
  const ReceivedFrame& f = run.frame;
  if (f.commandLow() == 2 && f.senderBit(2) && isVersion6or10(s) && f.n() >= 2) {
    s.WorkTime = f.word(0);
    if (s.WorkTime == 0) {
      s.WorkTime = 40;
      s.WorkTimeText = "40";
    } else if (s.WorkTime == 65535) {
      s.WorkTime = 40;
      s.WorkTimeText = translate(s, kUnlimitedRow);
    }
    // Without a settings page yet the text is only kept; the page picks it up when it is built.
    if (!s.settingsEdits.empty()) {
      s.settingsEdits[0] = s.WorkTimeText;
      run.core.view.settingsFirstEditChanged();
    }
  }
  if (f.commandLow() == wholeNumber(s.SettingCommands[0]) && f.senderBit(2)) {
    s.FirstSettingIsWord = !isVersion6or10(s);
    s.SettingsBytes.insert(s.SettingsBytes.end(), f.bytes.begin() + 5, f.bytes.begin() + 5 + f.n());
    s.SettingsAnswer = f.bytes;
  }
}

}  // namespace varmex
