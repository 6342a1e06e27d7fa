#include "reports/BlackBoxReads.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "interp/ValueText.h"
#include "link/CommandNumbers.h"
#include "link/FrameAssembler.h"
#include "link/FrameCodec.h"
#include "link/LineTime.h"
#include "link/Senders.h"

namespace varmex {

namespace {

constexpr int kRecordTries = 11;
constexpr int kRecordWaitMs = 100;
constexpr int kRecordLength = 17;
constexpr size_t kRecordRequestBytes = 12;  // a command frame with its 5-byte payload
constexpr uint8_t kRecordMark = 0xFA;
constexpr int kReadTries = 31;
constexpr int kAnswerWaitMs = 11 * 5;
constexpr int kBeforeRequestMs = 1;
constexpr int kPollMs = 1;        // how often a wait looks whether the answer has come
constexpr int kTurnaroundMs = 20;  // the unit's time to answer, and the adapter's, beyond the bytes themselves
constexpr uint8_t kReadType = 0x30;  // type 0 (no value) with the request flags

bool canAsk(const Core& core) { return readingStop(core) == ReadingStop::None; }

bool recordArrived(const Bytes& image) { return image.size() > 3 && image[3] == Cmd::FaultRecord; }

// The nearest integer of a read value; 0 for a value without one.
int64_t wholeWord(double v) {
  if (!std::isfinite(v) || std::fabs(v) >= 9.2e18) return 0;
  return nearest(v);
}

// Waits up to `ms` for `matched`, looking every millisecond; false when it did not come or reading stopped.
// While frames are arriving at the end (the unit's status frame may go before the answer), it waits on until
// the line has been quiet for two byte times, up to the line time of the longest frame: the answer may be
// right behind them.
template <typename Matched>
bool awaitAnswer(Core& core, int ms, Matched matched) {
  const int rate = core.port.effectiveRate();
  const int64_t until = core.loop.nowMs() + ms;
  const int64_t latest = until + lineTimeMs(rate, FrameAssembler::kWindow);
  const int quietMs = lineTimeMs(rate, 2);
  int64_t busyAtMs = -1;
  while (!matched()) {
    const int64_t now = core.loop.nowMs();
    if (FrameAssembler(core.state.link.rx).collecting()) busyAtMs = now;
    const bool quiet = busyAtMs < 0 || now - busyAtMs > quietMs;
    if ((now >= until && quiet) || now >= latest || !canAsk(core)) return false;
    core.loop.wait(kPollMs);
  }
  return true;
}

}  // namespace

ReadingStop readingStop(const Core& core) {
  if (core.loop.quitting()) return ReadingStop::Quitting;
  if (core.state.reports.stopRequested) return ReadingStop::ByUser;
  if (!core.port.Connected()) return ReadingStop::PortClosed;
  return ReadingStop::None;
}

int recordResendMs(const Core& core) {
  const size_t bytes = kRecordRequestBytes + FrameAssembler::kWindow;
  return std::max(kRecordWaitMs, lineTimeMs(core.port.effectiveRate(), bytes) + kTurnaroundMs);
}

int variableAnswerWaitMs(const Core& core) {
  return std::max(kAnswerWaitMs, lineTimeMs(core.port.effectiveRate(), 2 * kVariableFrameSize) + kTurnaroundMs);
}

RecordAnswer requestFaultRecord(Core& core, int address) {
  Bytes& image = core.state.device.MemoryImage;
  const Bytes payload{3, static_cast<uint8_t>((address >> 8) & 0xFF), static_cast<uint8_t>(address & 0xFF), 0,
                      kRecordLength};
  const int resendMs = recordResendMs(core);
  auto arrived = [&] { return recordArrived(image); };
  int sent = 0;
  int64_t lastSentMs = 0;
  bool taken = false;
  // The mark is looked at before each request only: an answer arriving during the last wait comes too late.
  // The first request goes out while the mark still holds 42 from the statistics answer.
  for (int attempt = 0; attempt < kRecordTries && canAsk(core); ++attempt) {
    if (arrived()) {
      taken = true;
      break;
    }
    sendCommand(core, Cmd::FaultRecord, payload);
    ++sent;
    lastSentMs = core.loop.nowMs();
    awaitAnswer(core, resendMs, arrived);
  }
  if (!taken) return RecordAnswer::NoAnswer;
  const bool present = image.size() > 7 && image[7] == kRecordMark;
  if (sent > 1) {
    // Answers to the earlier requests are on their way until the last request's answer time is over: the same
    // record again, never the next one.
    const Bytes taken = image;
    awaitAnswer(core, static_cast<int>(lastSentMs + resendMs - core.loop.nowMs()), [] { return false; });
    image = taken;
  }
  image[3] = 0;
  return present ? RecordAnswer::Present : RecordAnswer::Ended;
}

bool RequestFaultRecord(Core& core, int address) { return requestFaultRecord(core, address) == RecordAnswer::Present; }

VarRead ReadVarValue(Core& core, const std::string& group, const std::string& name) {
  LinkState& s = core.state.link;
  s.LastVariableName.clear();
  auto matched = [&] { return s.LastVariableName == name; };
  const int waitMs = variableAnswerWaitMs(core);
  for (int attempt = 0; attempt < kReadTries && !matched() && canAsk(core); ++attempt) {
    core.loop.wait(kBeforeRequestMs);
    if (!canAsk(core)) break;
    SendProtocol4(core, group, name, kReadType, 0, 0);
    awaitAnswer(core, waitMs, matched);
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
  const int waitMs = variableAnswerWaitMs(core);
  for (int attempt = 0; attempt < kReadTries && canAsk(core); ++attempt) {
    core.loop.wait(kBeforeRequestMs);
    if (!canAsk(core)) break;
    SendProtocol4(core, group, name, kReadType, static_cast<uint32_t>(address), 0);
    if (awaitAnswer(core, waitMs, matched)) break;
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
