#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "control/Program.h"
#include "core/FakePort.h"
#include "core/VirtualEventLoop.h"
#include "i18n/Language.h"
#include "interp/Interpreter.h"
#include "link/FrameCodec.h"

namespace varmex::test {

// Records what the interpreter asks the window to do, one short text per notice.
struct RecordingView : View {
  std::vector<std::string> notices;
  std::string timeText() override { return "T"; }
  void liveTableRowAppended() override { notices.push_back("row"); }
  void liveTableCellChanged(int col, int row) override {
    notices.push_back("cell " + std::to_string(col) + "," + std::to_string(row));
  }
  void liveTableScrollToLast() override { notices.push_back("scroll"); }
  void memoryGridChanged() override { notices.push_back("memory"); }
  void parameterListChanged() override { notices.push_back("parameters"); }
  void controlValuesChanged() override { notices.push_back("controls"); }
  void faultCaptionChanged() override { notices.push_back("fault"); }
  void chartPointAdded(int series) override { notices.push_back("point " + std::to_string(series)); }
  void statusTextChanged() override { notices.push_back("status"); }
  int count(const std::string& notice) const {
    return static_cast<int>(std::count(notices.begin(), notices.end(), notice));
  }
};

// A core with a small profile set up directly in State, and frames fed straight to the interpreter.
struct InterpFixture : ::testing::Test {
  FakePort port;
  VirtualEventLoop loop;
  RecordingView view;
  Program program{port, loop, view, "/nonexistent"};
  Core& core = program.core;
  State& s = core.state;

  static constexpr uint8_t kStatus = 0x04 | 0x02;  // a unit's answer that carries live values

  void interpret(const Bytes& frame) {
    TNewThread thread{frame};
    thread.Execute(core, program.MathParser);
  }
  void interpret(uint8_t sender, uint16_t command, const Bytes& payload) {
    interpret(buildCommandFrame(sender, command, payload));
  }

  // A live-table column, as the profile loader makes it (grid column count follows).
  void addColumn(int32_t id, const std::string& formula, const std::string& unit = "") {
    s.profile.columns.push_back({id, translate(s, id), unit, formula});
    s.grids.StringGrid1.setColCount(static_cast<int>(s.profile.columns.size()) + 1);
  }
  void addHandler(std::vector<int32_t> pattern, int32_t action, const std::string& argument = "",
                  int32_t sequence = -1) {
    s.profile.handlers.push_back({std::move(pattern), action, argument, sequence});
  }
  // The profile's settings, one per command (only the commands matter to the interpreter).
  void settingCommands(const std::vector<std::string>& commands) {
    s.profile.settings.clear();
    for (const auto& c : commands) s.profile.settings.push_back({.command = c});
  }
  const std::string& lastRowCell(int col) const {
    return s.grids.StringGrid1.cell(col, s.grids.StringGrid1.rowCount() - 1);
  }
};

}  // namespace varmex::test
