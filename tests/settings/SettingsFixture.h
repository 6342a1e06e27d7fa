#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "control/Program.h"
#include "core/FakePort.h"
#include "core/VirtualEventLoop.h"
#include "i18n/Language.h"
#include "link/CommandNumbers.h"
#include "link/FrameCodec.h"

namespace varmex::test {

struct Notice {
  NoticeKind kind;
  std::string title, text;
  int64_t at;
};

// Records the notices, the message boxes and the page's notices.
struct SettingsView : View {
  const VirtualEventLoop* clock = nullptr;
  std::vector<Notice> notices;
  std::vector<std::string> boxes;
  int rebuilds = 0;
  std::vector<int> changedBoxes;
  std::string timeText() override { return "T"; }
  void trayNotice(NoticeKind kind, const std::string& title, const std::string& text) override {
    notices.push_back({kind, title, text, clock->nowMs()});
  }
  void messageBox(NoticeKind, const std::string& text) override { boxes.push_back(text); }
  void settingsPageRebuilt() override { ++rebuilds; }
  void settingsBoxChanged(int box) override { changedBoxes.push_back(box); }
};

// A program on the virtual clock with an open fake port and a profile's settings set up in State; the unit's
// answers come in through the receive path and the ticks run as the timers run them.
struct SettingsFixture : ::testing::Test {
  FakePort port;
  VirtualEventLoop loop;
  SettingsView view;
  Program program{port, loop, view, "/nonexistent"};
  Core& core = program.core;
  State& s = core.state;

  static constexpr uint16_t kSettingsCommand = 8;

  SettingsFixture() {
    view.clock = &loop;
    port.Open();
    // The periodic reads would only add frames to look past.
    core.timers.Timer3->stop();
    core.timers.Timer8->stop();
  }

  // The air heater's settings: a word (setpoint 5..30), a choice of five, another of three, a number 1..9.
  void airProfile() {
    s.device.DeviceVersion = {2, 1, 20, 3};
    s.profile.settings = {
        {"194", "a1*256+a2", "", "5", "30", "8"},
        {"188", "a3", "189,190,191,192,193", "", "", "8"},
        {"195", "a4", "196,197,198", "", "", "8"},
        {"199", "a5", "", "1", "9", "8"},
    };
  }
  // A liquid heater of type 6 or 10: setpoint 40..90, three two-way choices, a temperature 30..80.
  void liquidProfile(int type = 6) {
    s.device.DeviceVersion = {type, 2, 0, 4};
    s.profile.settings = {
        {"194", "a1", "", "40", "90", "8"},    {"176", "a2", "177,178", "", "", "8"},
        {"180", "a3", "182,181", "", "", "8"}, {"183", "a4", "185,184", "", "", "8"},
        {"166", "a5", "", "30", "80", "8"},
    };
  }

  // The unit's settings answer arrives and the next tick picks it up.
  void answer(const Bytes& payload) {
    port.receive(buildCommandFrame(0x04, kSettingsCommand, payload));
    loop.advance(100);
  }
  SettingsBox& box(int i) { return s.settings.boxes.at(static_cast<size_t>(i)); }

  static Bytes settingsFrame(const Bytes& payload) { return buildCommandFrame(kOwnSender, kSettingsCommand, payload); }
  int writesOf(const Bytes& frame) const {
    return static_cast<int>(std::count(port.writes.begin(), port.writes.end(), frame));
  }
  int commandWrites(uint16_t command) const {
    return static_cast<int>(std::count_if(port.writes.begin(), port.writes.end(), [&](const Bytes& w) {
      return w.size() >= 5 && (w[3] << 8 | w[4]) == command;
    }));
  }
  int linesWith(const std::string& text) const {
    return static_cast<int>(std::count_if(s.shell.Memo2.begin(), s.shell.Memo2.end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
  }
};

}  // namespace varmex::test
