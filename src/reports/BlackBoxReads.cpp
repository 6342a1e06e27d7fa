#include "reports/BlackBoxReads.h"

#include <bit>
#include <cmath>

#include "interp/ValueText.h"
#include "link/CommandNumbers.h"
#include "link/Senders.h"

namespace varmex {

namespace {

constexpr int kRecordTries = 11;
constexpr int kRecordWaitMs = 100;
constexpr int kRecordLength = 17;
constexpr uint8_t kRecordMark = 0xFA;
constexpr int kReadTries = 31;
constexpr int kAnswerChecks = 11;
constexpr int kAnswerWaitMs = 5;
constexpr int kBeforeRequestMs = 1;
constexpr uint8_t kReadType = 0x30;  // type 0 (no value) with the request flags

bool canAsk(const Core& core) { return core.port.Connected() && !core.loop.quitting(); }

bool recordArrived(const Bytes& image) { return image.size() > 3 && image[3] == Cmd::FaultRecord; }

// The nearest integer of a read value; 0 for a value without one.
int64_t wholeWord(double v) {
  if (!std::isfinite(v) || std::fabs(v) >= 9.2e18) return 0;
  return nearest(v);
}

// Waits for `matched` after one request, in steps of 5 ms.
template <typename Matched>
void awaitAnswer(Core& core, Matched matched) {
  for (int i = 0; i < kAnswerChecks && !matched() && !core.loop.quitting(); ++i) core.loop.wait(kAnswerWaitMs);
}

}  // namespace

RecordAnswer requestFaultRecord(Core& core, int address) {
  Bytes& image = core.state.device.MemoryImage;
  const Bytes payload{3, static_cast<uint8_t>((address >> 8) & 0xFF), static_cast<uint8_t>(address & 0xFF), 0,
                      kRecordLength};
  bool arrived = false;
  // The mark is looked at before each request only: an answer arriving during the last wait comes too late.
  for (int attempt = 0; attempt < kRecordTries && canAsk(core); ++attempt) {
    if (recordArrived(image)) {
      arrived = true;
      break;
    }
    sendCommand(core, Cmd::FaultRecord, payload);
    core.loop.wait(kRecordWaitMs);
  }
  if (!arrived) return RecordAnswer::NoAnswer;
  image[3] = 0;
  return image.size() > 7 && image[7] == kRecordMark ? RecordAnswer::Present : RecordAnswer::Ended;
}

bool RequestFaultRecord(Core& core, int address) { return requestFaultRecord(core, address) == RecordAnswer::Present; }

VarRead ReadVarValue(Core& core, const std::string& group, const std::string& name) {
  LinkState& s = core.state.link;
  s.LastVariableName.clear();
  auto matched = [&] { return s.LastVariableName == name; };
  for (int attempt = 0; attempt < kReadTries && !matched() && canAsk(core); ++attempt) {
    core.loop.wait(kBeforeRequestMs);
    SendProtocol4(core, group, name, kReadType, 0, 0);
    awaitAnswer(core, matched);
  }
  return {s.LastVariableValue, matched()};
}

std::string ReadVarText(Core& core, const std::string& group, const std::string& name) {
  return generalText(ReadVarValue(core, group, name).value, core.state.shell.decimalSeparator);
}

VarRead ReadVarAt(Core& core, const std::string& group, const std::string& name, int address) {
  LinkState& s = core.state.link;
  s.LastVariableName.clear();
  s.LastVariableAddress = -1;
  auto matched = [&] { return s.LastVariableName == name && s.LastVariableAddress == address; };
  for (int attempt = 0; attempt < kReadTries && canAsk(core); ++attempt) {
    core.loop.wait(kBeforeRequestMs);
    SendProtocol4(core, group, name, kReadType, static_cast<uint32_t>(address), 0);
    awaitAnswer(core, matched);
    if (matched()) break;
  }
  return {s.LastVariableValue, matched()};
}

double decodeEntryValue(int type, uint32_t word, double unrounded) {
  const uint32_t v0 = word & 0xFF, v1 = (word >> 8) & 0xFF;
  switch (type) {
    case 0:
      return 0;
    case 1:
      return v0;
    case 2:
      return v0 > 127 ? static_cast<double>(v0) - 256 : v0;
    case 3:
      return v0 + 256 * v1;
    case 4: {
      const uint32_t w = v0 + 256 * v1;
      return w > 32767 ? static_cast<double>(w) - 65536 : w;
    }
    case 5:
      return word;
    case 6:
      return static_cast<int32_t>(word);
    case 7:
      return std::bit_cast<float>(word);
    default:
      return unrounded;
  }
}

BlackBoxEntry ReadBlackBoxEntry(Core& core, int address) {
  BlackBoxEntry entry;
  const VarRead first = ReadVarAt(core, "M", "BBx", address);
  const auto w1 = static_cast<uint64_t>(wholeWord(first.value));
  for (int i = 0; i < 3; ++i) entry.name += static_cast<char>((w1 >> (8 * i)) & 0xFF);
  entry.type = static_cast<int>((w1 >> 24) & 0xFF);
  if (!first.answered) return entry;
  const VarRead second = ReadVarAt(core, "M", "BBx", address + 1);
  entry.value = decodeEntryValue(entry.type, static_cast<uint32_t>(wholeWord(second.value)), second.value);
  entry.answered = second.answered;
  return entry;
}

}  // namespace varmex
