#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/Program.h"
#include "core/FakePort.h"
#include "core/VirtualEventLoop.h"
#include "link/AdapterSelfTest.h"
#include "link/FrameCodec.h"
#include "link/LinkControl.h"

namespace varmex::test {

struct Notice {
  NoticeKind kind;
  std::string title;
  std::string text;
};

// Records what the link asks the window to show.
struct RecordingView : View {
  std::vector<Notice> notices;
  std::vector<Notice> boxes;
  int portButtonChanges = 0;

  void trayNotice(NoticeKind kind, const std::string& title, const std::string& text) override {
    notices.push_back({kind, title, text});
  }
  void messageBox(NoticeKind kind, const std::string& text) override { boxes.push_back({kind, "", text}); }
  void portButtonChanged() override { ++portButtonChanges; }
};

// A program on a virtual clock with a fake port; `handed` collects the command frames given to the interpreter.
struct LinkFixture : ::testing::Test {
  FakePort port;
  VirtualEventLoop loop;
  RecordingView view;
  Program program{port, loop, view, "/nonexistent"};
  Core& core = program.core;
  std::vector<Bytes> handed;

  LinkFixture() {
    program.commandFrameObserver = [this](const Bytes& frame) { handed.push_back(frame); };
  }

  static Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  }
  // A frame the unit sends: sender 4.
  static Bytes unitFrame(uint16_t command, const Bytes& payload = {}) {
    return buildCommandFrame(0x04, command, payload);
  }
  // A variable answer as the unit sends it: value bytes 9..12 low first, CRC low byte first.
  static Bytes variableAnswer(const std::string& name, uint8_t type, uint16_t address, Bytes value = {0, 0, 0, 0}) {
    Bytes f = {0xAA, 'P'};
    f.insert(f.end(), name.begin(), name.end());
    f.insert(f.end(), {type, static_cast<uint8_t>(address), static_cast<uint8_t>(address >> 8), 0});
    f.insert(f.end(), value.begin(), value.end());
    const uint16_t crc = frameCrc(f, 13);
    f.push_back(crc & 0xFF);
    f.push_back(crc >> 8);
    return f;
  }
  std::vector<std::string> writtenHex() const {
    std::vector<std::string> out;
    for (const auto& w : port.writes) out.push_back(toHex(w));
    return out;
  }
};

}  // namespace varmex::test
