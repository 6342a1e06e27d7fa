#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "control/Commands.h"
#include "control/Program.h"
#include "core/FakePort.h"
#include "core/VirtualEventLoop.h"
#include "i18n/Language.h"
#include "link/FrameCodec.h"
#include "profiles/ProfileLoader.h"
#include "profiles/ProfileRecords.h"
#include "TestFolder.h"

namespace varmex::test {

// Profile text written readably: '^' stands for VT (a record start), '|' for TAB (a field end).
inline std::string pfl(std::string text) {
  for (char& c : text) {
    if (c == '^')
      c = '\v';
    else if (c == '|')
      c = '\t';
  }
  return text;
}

struct Box {
  NoticeKind kind;
  std::string text;
};

// Records what the profile code asks the window to show.
struct RecordingView : View {
  std::vector<Box> boxes;
  std::vector<std::string> trayTexts;
  int liveTableResets = 0;
  int groupChanges = 0;
  int markChanges = 0;
  int listChanges = 0;

  void messageBox(NoticeKind kind, const std::string& text) override { boxes.push_back({kind, text}); }
  void trayNotice(NoticeKind, const std::string&, const std::string& text) override { trayTexts.push_back(text); }
  void liveTableReset() override { ++liveTableResets; }
  void profileGroupsChanged() override { ++groupChanges; }
  void menuMarksChanged() override { ++markChanges; }
  void profileListChanged() override { ++listChanges; }
};

// A program on the virtual clock with a fake port and a folder of its own for profile files, in a folder named
// as a Windows user's are.
struct ProfileFixture : ::testing::Test {
  TestFolder testFolder{"profiles-" + testName()};
  std::filesystem::path dir = testFolder.path();
  FakePort port;
  VirtualEventLoop loop;
  RecordingView view;
  Program program{port, loop, view, testFolder.text()};
  Core& core = program.core;
  State& s = core.state;

  static std::string testName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "-" + info->name();
  }

  // Writes `text` (in the '^' and '|' notation) as the profile `name` and returns its path.
  std::string writeProfile(const std::string& name, const std::string& text) {
    const std::string path = testFolder.file(name + ".pfl");
    std::ofstream(pathOf(path), std::ios::binary) << pfl(text);
    return path;
  }

  void load(const std::string& text, const std::string& name = "test") {
    loadProfile(core, writeProfile(name, text), name);
  }

  // A unit that answers every version probe with `payload` after `delayMs`; `answers` of them at most.
  void answerProbes(Bytes payload, int delayMs = 100, int answers = 1000) {
    port.onWrite = [this, payload, delayMs, answers](const Bytes& frame) mutable {
      if (frame.size() != 7 || frame[4] != 6 || answers-- <= 0) return;
      loop.schedule(delayMs, [this, payload] { port.receive(buildCommandFrame(0x04, 6, payload)); });
    };
  }

  // The command frames written so far, as hex text, from the `from`-th on. The variable-frame polls the link
  // runs on its own timer are left out.
  std::vector<std::string> written(size_t from = 0) const {
    std::vector<std::string> out;
    for (const Bytes& w : port.writes)
      if (w.size() > 1 && w[1] == kOwnSender) out.push_back(toHex(w));
    out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(std::min(from, out.size())));
    return out;
  }

  size_t logLinesWith(const std::string& text) const {
    size_t n = 0;
    for (const auto& line : s.shell.Memo2) n += line.find(text) != std::string::npos;
    return n;
  }
};

inline const std::string kProbe = "AA 03 00 00 06 5E BC";

}  // namespace varmex::test
