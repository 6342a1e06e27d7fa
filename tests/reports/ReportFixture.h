#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "control/Program.h"
#include "core/FakePort.h"
#include "core/ReportPages.h"
#include "core/VirtualEventLoop.h"
#include "link/CommandNumbers.h"
#include "link/FrameCodec.h"
#include "reports/DrawListText.h"
#include "sim/Variables.h"

namespace varmex::test {

// Dates reports with a fixed time and keeps the reports the program hands over.
struct ReportView : View {
  std::vector<std::shared_ptr<const ReportDocument>> reports;
  std::vector<std::string> statusMessages;
  void statusBarMessage(const std::string& text) override { statusMessages.push_back(text); }
  std::string timeText() override { return "T"; }
  ReportDate reportDate() override { return {"17.05.2024", 9, 5}; }
  void reportReady(const std::shared_ptr<const ReportDocument>& report) override { reports.push_back(report); }
};

struct Entry {
  uint32_t id;
  int32_t value;
};

// Statistic entries as the black box stores them: identifier and value, 32 bits each, high byte first.
inline void putEntries(Bytes& out, const std::vector<Entry>& entries) {
  for (const Entry& e : entries)
    for (uint32_t word : {e.id, static_cast<uint32_t>(e.value)})
      for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(word >> shift));
}
// MemoryImage after a statistics answer: 0, 0, 170, 42, then the entries.
inline Bytes statisticsImage(const std::vector<Entry>& entries) {
  Bytes image{0, 0, 170, 42};
  putEntries(image, entries);
  return image;
}
// The payload of a fault-record answer: sub-command 3, the record mark 0xFA (when present), the entries.
inline Bytes recordPayload(const std::vector<Entry>& entries, bool present = true) {
  Bytes p{3};
  putEntries(p, {{present ? 0xFAu : 0u, 0}});
  putEntries(p, entries);
  return p;
}

// One black-box entry of a unit that speaks variable frames.
struct LogEntry {
  std::string name;
  uint8_t type;
  uint32_t raw;
  bool end = false;
};

// A program on a virtual clock, its port open, the periodic link traffic off. A scripted unit on the far end
// answers fault-record requests from `records` and variable reads from `variables` and `log`.
struct ReportFixture : ::testing::Test {
  FakePort port;
  VirtualEventLoop loop;
  ReportView view;
  Program program{port, loop, view, "/nonexistent"};
  Core& core = program.core;
  State& s = core.state;

  std::vector<Bytes> records;  // answers to requests 0, 17, 34, ...; later ones get the end mark
  std::function<bool(int request)> answerRecord = [](int) { return true; };  // request counts from 1
  int answerDelayMs = 30;
  int recordRequests = 0;
  std::map<std::string, std::pair<uint8_t, uint32_t>> variables;  // name -> kind, raw value (any address)
  std::map<std::pair<std::string, int>, uint32_t> addressed;      // (name, address) -> raw value, kind 5
  std::vector<LogEntry> log;                                      // "BBx": two addresses per entry
  int logAnsweredUpTo = 1 << 30;                                  // addresses from here on get no answer
  int variableRequests = 0;

  ReportFixture() {
    port.Open();
    core.timers.Timer3->stop();
    core.timers.Timer8->stop();
    port.onWrite = [this](const Bytes& frame) { unitHears(frame); };
  }

  void reportLine(const std::string& label, const std::string& code, const std::string& formula = "",
                  const std::string& format = "") {
    s.profile.reportLines.push_back({label, format, formula, code});
  }

  // The information panel without the time stamps.
  std::vector<std::string> memo() const {
    std::vector<std::string> out;
    for (const std::string& line : s.shell.Memo2) out.push_back(line.rfind("T  ", 0) == 0 ? line.substr(3) : line);
    return out;
  }

  // The drawing operations of one canvas as the tool lists them.
  static std::vector<std::string> ops(const ReportDocument& report, size_t canvas) {
    ReportDocument one;
    one.canvases = {report.canvases.at(canvas)};
    std::vector<std::string> lines;
    std::string text = drawListText(one);
    size_t start = text.find('\n') + 1;  // past "page 0"
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      lines.push_back(text.substr(start, end - start));
    return lines;
  }
  static std::vector<std::string> texts(const ReportDocument& report, size_t canvas) {
    std::vector<std::string> out;
    for (const DrawOp& op : report.canvases.at(canvas).ops)
      if (op.kind == DrawOp::Kind::Text) out.push_back(op.text);
    return out;
  }

 private:
  void later(const Bytes& answer) {
    loop.schedule(answerDelayMs, [this, answer] { port.receive(answer); });
  }

  void unitHears(const Bytes& f) {
    if (f.size() == kVariableFrameSize && f[1] >= 0x40) {
      ++variableRequests;
      const std::string name(f.begin() + 2, f.begin() + 5);
      const int address = f[6] | f[7] << 8 | f[8] << 16;
      if (auto answer = variableAnswer(f[1], name, address)) later(*answer);
      return;
    }
    if (f.size() > 7 && f[3] == 0 && f[4] == Cmd::FaultRecord) {
      ++recordRequests;
      if (!answerRecord(recordRequests)) return;
      const int address = f[6] << 8 | f[7];
      const size_t index = static_cast<size_t>(address / 17);
      later(buildCommandFrame(0x04, Cmd::FaultRecord,
                              index < records.size() ? records[index] : recordPayload({}, false)));
    }
  }

  std::optional<Bytes> variableAnswer(uint8_t group, const std::string& name, int address) {
    if (name == "BBx") {
      if (address >= logAnsweredUpTo || log.empty()) return std::nullopt;
      const LogEntry& e = log[std::min<size_t>(static_cast<size_t>(address / 2), log.size() - 1)];
      const uint8_t flags = e.end ? sim::kEndFlag : 0;
      if (address % 2 == 1) return sim::buildVariableAnswer(group, name, 5, flags, address, e.raw);
      const uint32_t word = static_cast<uint8_t>(e.name[0]) | static_cast<uint8_t>(e.name[1]) << 8 |
                            static_cast<uint8_t>(e.name[2]) << 16 | static_cast<uint32_t>(e.type) << 24;
      return sim::buildVariableAnswer(group, name, 5, flags, address, word);
    }
    if (auto it = addressed.find({name, address}); it != addressed.end())
      return sim::buildVariableAnswer(group, name, 5, 0, address, it->second);
    if (auto it = variables.find(name); it != variables.end())
      return sim::buildVariableAnswer(group, name, it->second.first, 0, address, it->second.second);
    return sim::buildVariableAnswer(group, name, 0, sim::kNoValue, address, 0);
  }
};

}  // namespace varmex::test
