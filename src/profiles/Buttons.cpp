#include "profiles/Buttons.h"

#include <algorithm>

#include "link/FrameCodec.h"
#include "link/Senders.h"
#include "profiles/ProfileRecords.h"

namespace varmex {

namespace {

constexpr uint16_t kFuelPumpCommand = 0x13;
constexpr int kFuelPumpDelayMs = 500;
constexpr int kFuelOptions[] = {125, 113, 77, 75, 100};

template <typename T>
const T* entry(const std::vector<T>& table, size_t i) {
  return i < table.size() ? &table[i] : nullptr;
}

// Units of versions 6 and 10 take the work time from the settings page with their start command.
bool sendsWorkTime(const State& s, int32_t command) {
  return command == 1 && !s.settingsEdits.empty() && !s.DeviceVersion.empty() &&
         (s.DeviceVersion[0] == 6 || s.DeviceVersion[0] == 10);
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
  const State& s = core.state;
  bool sent = false;
  for (size_t i = 0; i < s.SequenceIds.size(); ++i) {
    if (s.SequenceIds[i] != id) continue;
    const int32_t* mark = entry(s.SequenceSendMarks, i);
    const Bytes* step = entry(s.SequenceSteps, i);
    if (mark && *mark > 256 && step && !step->empty() && step->size() <= kMaxSentPayload + 1) {
      sent = true;
      writeLowCommand(core, (*step)[0], Bytes(step->begin() + 1, step->end()));
    }
    const int32_t* next = entry(s.SequenceNext, i);
    if (next && *next > 0) runSequenceOnChain(core, *next, chain);
  }
  chain.pop_back();
  return sent;
}

}  // namespace

void ButtonsClick(Core& core, int k) {
  State& s = core.state;
  if (k < 0) return;
  const size_t i = static_cast<size_t>(k);
  const int32_t* command = entry(s.ButtonCommands, i);
  if (command && *command >= 0) {
    const Bytes* own = entry(s.ButtonPayloads, i);
    const Bytes payload = sendsWorkTime(s, *command) ? workTimePayload(s.settingsEdits[0]) : own ? *own : Bytes{};
    if (payload.size() <= kMaxSentPayload) writeLowCommand(core, *command, payload);
    if (s.FuelPumpButton == k) {
      core.timers.Timer2->setInterval(kFuelPumpDelayMs);
      core.timers.Timer2->start();
    }
  } else if (command && s.IntegralMode) {
    const Bytes* step = entry(s.SequenceSteps, i);
    if (step && !step->empty() && ((*step)[0] == 11 || (*step)[0] == 42)) s.ReportRequested = true;
  }
  if (const int32_t* sequence = entry(s.ButtonSequences, i)) runSequence(core, *sequence);
}

bool runSequence(Core& core, int id) {
  std::vector<int> chain;
  return runSequenceOnChain(core, id, chain);
}

void chooseFuelOption(Core& core, int tag) {
  State& s = core.state;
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
  writeFrame(core, buildCommandFrame(kOwnSender, kFuelPumpCommand, {static_cast<uint8_t>(code)}));
}

void Timer2Timer(Core& core) {
  core.timers.Timer2->stop();
  try {
    sendFuelPumpChoice(core, core.state.FuelPumpChoice);
  } catch (const PortError& e) {
    // A timer has no caller to hand the error to: show it as the window would.
    core.view.messageBox(NoticeKind::Error, e.what());
  }
}

}  // namespace varmex
