#include "profiles/Buttons.h"

#include <algorithm>

#include "core/Log.h"
#include "i18n/AppTexts.h"
#include "link/CommandNumbers.h"
#include "link/FrameCodec.h"
#include "link/Senders.h"
#include "profiles/FieldText.h"

namespace varmex {

namespace {

constexpr int kFuelPumpDelayMs = 500;
constexpr int kFuelOptions[] = {125, 113, 77, 75, 100};

// Units of types 6 and 10 take the work time from the settings page with their start command: the text of the
// page's first edit box, or null when the command carries the profile's payload.
const std::string* startWorkTime(const State& s, int32_t command) {
  const int box = s.settings.firstEdit();
  if (command != Cmd::Start || box < 0 || !s.device.hasWorkTime()) return nullptr;
  return &s.settings.boxes[static_cast<size_t>(box)].text;
}

Bytes workTimePayload(const std::string& text) {
  int32_t minutes = 0;
  const uint16_t v = parseWholeNumber(text, minutes) == NumberCheck::Ok ? static_cast<uint16_t>(minutes) : 0xFFFF;
  return {static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v & 0xFF)};
}

// A command whose high byte is 0: the profile's number gives only the low byte.
void writeLowCommand(Core& core, int32_t command, const Bytes& payload) {
  writeFrame(core, buildCommandFrame(kOwnSender, static_cast<uint8_t>(command), payload));
}

bool runSequenceOnChain(Core& core, int id, std::vector<int>& chain) {
  // A sequence already running further up never starts again: a loop in the profile ends here.
  if (std::find(chain.begin(), chain.end(), id) != chain.end()) return false;
  chain.push_back(id);
  // By index, checked on every turn: the table may change while a step's frame is written.
  const auto& steps = core.state.profile.steps;
  bool sent = false;
  for (size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].id != id) continue;
    const Bytes bytes = steps[i].bytes;
    const int32_t next = steps[i].next;
    if (steps[i].sendMark > 256 && !bytes.empty() && bytes.size() <= kMaxSentPayload + 1) {
      sent = true;
      writeLowCommand(core, bytes[0], Bytes(bytes.begin() + 1, bytes.end()));
    }
    if (next > 0) runSequenceOnChain(core, next, chain);
  }
  chain.pop_back();
  return sent;
}

bool readsBlackBox(int32_t command) { return command == Cmd::MemoryRead || command == Cmd::Statistics; }

// True when sequence `id`, or one it hands on to, writes a black-box request.
bool sequenceReadsBlackBox(const State& s, int id, std::vector<int>& chain) {
  if (id <= 0 || std::find(chain.begin(), chain.end(), id) != chain.end()) return false;
  chain.push_back(id);
  for (const SequenceStep& step : s.profile.steps) {
    if (step.id != id) continue;
    if (step.sendMark > 256 && !step.bytes.empty() && readsBlackBox(step.bytes[0])) return true;
    if (sequenceReadsBlackBox(s, step.next, chain)) return true;
  }
  return false;
}

// A button that asks for a report: it reads the black box with its own command or its sequence, or, on a unit
// speaking variable frames, it has no command and the step of its number reads the black box.
bool asksForReport(const State& s, size_t i) {
  const ProfileButton& button = s.profile.buttons[i];
  std::vector<int> chain;
  if (readsBlackBox(button.command) || sequenceReadsBlackBox(s, button.sequence, chain)) return true;
  const auto& steps = s.profile.steps;
  return s.link.IntegralMode && button.command < 0 && i < steps.size() && !steps[i].bytes.empty() &&
         readsBlackBox(steps[i].bytes[0]);
}

}  // namespace

void ButtonsClick(Core& core, int k) {
  State& s = core.state;
  const auto& buttons = s.profile.buttons;
  if (k < 0 || k >= static_cast<int>(buttons.size())) return;
  const size_t i = static_cast<size_t>(k);
  // A second report while one reads the black box would have its requests answered into the first one's
  // reading, or be drawn afterwards from what the reading left behind: nothing is sent.
  if (s.reports.building && asksForReport(s, i)) {
    addInfo(core, appText(s.shell.LangIndex, AppText::ReportAlreadyReading));
    return;
  }
  const ProfileButton button = buttons[i];
  if (button.command >= 0) {
    const std::string* workTime = startWorkTime(s, button.command);
    const Bytes payload = workTime ? workTimePayload(*workTime) : button.payload;
    if (payload.size() <= kMaxSentPayload) writeLowCommand(core, button.command, payload);
    if (s.surface.FuelPumpButton == k) {
      core.timers.Timer2->setInterval(kFuelPumpDelayMs);
      core.timers.Timer2->start();
    }
  } else if (s.link.IntegralMode) {
    // A button without a command asks for a report when the step of the same number reads the black box.
    const auto& steps = s.profile.steps;
    const Bytes* step = i < steps.size() ? &steps[i].bytes : nullptr;
    if (step && !step->empty() && readsBlackBox((*step)[0])) s.device.ReportRequested = true;
  }
  runSequence(core, button.sequence);
}

bool runSequence(Core& core, int id) {
  std::vector<int> chain;
  return runSequenceOnChain(core, id, chain);
}

void chooseFuelOption(Core& core, int tag) {
  SurfaceState& s = core.state.surface;
  if (std::find(std::begin(kFuelOptions), std::end(kFuelOptions), tag) == std::end(kFuelOptions)) return;
  s.FuelPumpChoice = tag;
  s.fuelPumpHint = std::to_string(tag);
  for (auto& group : s.profileGroups)
    for (auto& item : group)
      if (item.kind == RibbonItem::Kind::FuelSplit && item.tag == s.FuelPumpButton) item.hint = s.fuelPumpHint;
  for (MenuItem& option : s.fuelMenu)
    if (!option.isTitle && option.caption != "-") option.image = option.tag == tag ? Image::Marked : Image::None;
  core.view.menuMarksChanged();
}

void sendFuelPumpChoice(Core& core, int code) {
  writeFrame(core, buildCommandFrame(kOwnSender, Cmd::FuelPumpCode, {static_cast<uint8_t>(code)}));
}

void Timer2Timer(Core& core) {
  core.timers.Timer2->stop();
  try {
    sendFuelPumpChoice(core, core.state.surface.FuelPumpChoice);
  } catch (const PortError& e) {
    // A timer has no caller to hand the error to: show it as the window would.
    core.view.messageBox(NoticeKind::Error, e.what());
  }
}

}  // namespace varmex
