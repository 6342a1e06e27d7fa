// Frames of any length and declared length, one after another, against a profile whose handlers match most
// frames. The interpreter must neither crash nor read outside a frame, and it must be deterministic: the same
// frames applied to two fresh programs leave equal states and write the same frames.
//
// Input: a mode byte, then frames, each one a length byte followed by that many bytes (the last one may be cut
// short by the end of the input).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "control/Program.h"
#include "core/FakePort.h"
#include "core/VirtualEventLoop.h"
#include "interp/Interpreter.h"

using namespace varmex;

namespace {

// A program with a synthetic profile, made afresh for every input so a finding reproduces from its input alone.
struct Rig {
  FakePort port;
  VirtualEventLoop loop;
  View view;
  Program program{port, loop, view, "/nonexistent"};
  Core& core = program.core;

  explicit Rig(uint8_t mode) {
    State& s = core.state;
    const char* formulas[] = {"a1*256+a2", "a3/3", "a200", "a1,120,121", "a2-1,5,6,7", "100", "", "sqrt(a1-a2)"};
    for (const char* f : formulas)
      s.profile.columns.push_back({87 + static_cast<int>(s.profile.columns.size()), "", "31", f, true});
    s.grids.StringGrid1.setColCount(static_cast<int>(s.profile.columns.size()) + 1);
    for (int k = 0; k < 10; ++k) s.chart.SeriesColumns[k] = k;
    s.profile.XAxisColumn = 1;
    for (int action = 1; action <= 8; ++action) {
      for (int low = 0; low < 64; ++low) {
        const char* argument = action == 4 ? "120" : action == 8 ? "a1,120,121" : "a1";
        s.profile.handlers.push_back({{low}, action, argument, low % 16 == 5 ? 1 : -1});
      }
    }
    s.profile.steps = {{{0x07}, 1, 300, 0, 2}, {{0x2A, 0x03}, 2, 100, 0, -1}};
    s.profile.faults = {{1, "one"}, {2, "two"}};
    // The mode chooses the moment: a version probe running, a settings page, the product, the link's kind.
    s.selection.VersionRequestActive = mode & 1;
    if (mode & 2) s.profile.settings.push_back({.command = std::to_string(mode >> 4)});
    if (mode & 4) s.device.DeviceVersion = {6, 0, 0, 0};
    s.link.IntegralMode = mode & 8;
    port.Open();
  }

  void interpret(const Bytes& frame) {
    TNewThread thread{frame};
    thread.Execute(core, program.MathParser);
  }
};

// Chart values may be NaN (a formula's square root of a negative number); NaN equals NaN here.
bool sameChart(const ChartState& a, const ChartState& b) {
  if (a.StringGrid3 != b.StringGrid3 || a.SeriesColumns != b.SeriesColumns) return false;
  for (size_t k = 0; k < a.ChartSeries.size(); ++k) {
    const auto &pa = a.ChartSeries[k], &pb = b.ChartSeries[k];
    if (pa.size() != pb.size()) return false;
    for (size_t i = 0; i < pa.size(); ++i) {
      const auto same = [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); };
      if (!same(pa[i].x, pb[i].x) || !same(pa[i].y, pb[i].y)) return false;
    }
  }
  return true;
}

bool sameState(const State& a, const State& b) {
  return a.shell == b.shell && a.link == b.link && a.selection == b.selection && a.profile == b.profile &&
         a.device == b.device && a.surface == b.surface && a.grids == b.grids && sameChart(a.chart, b.chart) &&
         a.settings == b.settings && a.search == b.search && a.reports.building == b.reports.building &&
         !a.reports.last == !b.reports.last && a.recording == b.recording;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  Rig first(data[0]), second(data[0]);
  for (size_t at = 1; at < size;) {
    const size_t length = std::min<size_t>(data[at], size - at - 1);
    const Bytes frame(data + at + 1, data + at + 1 + length);
    first.interpret(frame);
    second.interpret(frame);
    at += 1 + length;
  }
  if (!sameState(first.core.state, second.core.state) || first.port.writes != second.port.writes) std::abort();
  return 0;
}
