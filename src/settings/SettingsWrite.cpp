/*
 * Sends a pending Apply and ends the series when an answer arrives. SetupButtonSaveClick sets
 * SetupWriteTries, Timer4Timer spends one try per tick through SendSetup, and watchSettingsAnswer
 * rebuilds the page, zeroes the count and announces the result. SendSetup's pause runs the event
 * loop, so an answer can be handled in the middle of a send.
 */
#include "settings/SettingsWrite.h"

#include "core/Log.h"
#include "i18n/Language.h"
#include "i18n/Rows.h"
#include "link/CommandNumbers.h"
#include "link/Senders.h"
#include "profiles/FieldText.h"
#include "settings/SettingsPage.h"

namespace varmex {

namespace {

// 51 pauses of 10 ms come to about 510 ms.
constexpr int kWorkTimePauses = 51;  // about half a second between the block and the work time
constexpr int kPauseMs = 10;
// The minutes the device state records for unlimited, while the unit itself gets FF FF.
constexpr int kUnlimitedWorkTime = 40;

const SettingsBox* workTimeBox(const SettingsPageState& page) {
  for (const SettingsBox& b : page.boxes)
    if (b.kind == SettingsBox::Kind::WorkTime) return &b;
  return nullptr;
}

}  // namespace

void SendSetup(Core& core) {
  State& s = core.state;
  const SettingsPageState& page = s.settings;
  // A negative command skips the block, but the work time is still sent.
  if (page.command >= 0) sendCommand(core, static_cast<uint16_t>(page.command), s.device.SettingsBytes);
  const SettingsBox* box = workTimeBox(page);
  if (!s.device.hasWorkTime() || !box) return;
  // The pause lets an answer rebuild the page: keep the text the block went out with.
  const std::string text = box->text;
  int32_t minutes = 0;
  const bool number = parseWholeNumber(text, minutes) == NumberCheck::Ok;
  s.device.WorkTimeText = text;
  s.device.WorkTime = number ? minutes : kUnlimitedWorkTime;
  for (int i = 0; i < kWorkTimePauses && !core.loop.quitting(); ++i) {
    core.loop.wait(kPauseMs);
    core.loop.processEvents();
  }
  const uint16_t v = number ? static_cast<uint16_t>(minutes) : 0xFFFF;
  // 90 minutes goes out as 00 5A.
  sendCommand(core, Cmd::WorkTime, {static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v & 0xFF)});
}

void Timer4Timer(Core& core) {
  int& tries = core.state.settings.SetupWriteTries;
  if (tries < 1) return;
  SendSetup(core);
  // An answer during the send's pause has ended the series already.
  if (tries == 0) return;
  // From 3 the count runs 2, 1, 0 over three sends, and only the send that reaches 0 gives the
  // warning.
  if (--tries > 0) return;
  trayNotice(core, NoticeKind::Warning, translate(core.state, Row::Warning), translate(core.state, Row::NoConnection),
             true);
}

void watchSettingsAnswer(Core& core, TMathParser& parser) {
  State& s = core.state;
  if (s.device.SettingsAnswer.empty()) return;
  setupFormCreate(core, parser);
  // Cleared after the rebuild, which reads it, so the next tick does not rebuild again.
  s.device.SettingsAnswer.clear();
  int& tries = s.settings.SetupWriteTries;
  const int row = tries != 0 ? Row::SettingsSaved : Row::SettingsReceived;
  tries = 0;
  trayNotice(core, NoticeKind::Information, translate(s, Row::Information), translate(s, row), true);
}

}  // namespace varmex
