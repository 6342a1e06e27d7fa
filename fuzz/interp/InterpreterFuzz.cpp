// Any packet, of any length and declared length, against a profile whose handlers match most frames: the
// interpreter must neither crash nor read outside the packet.
#include <cstddef>
#include <cstdint>

#include "control/Program.h"
#include "core/FakePort.h"
#include "core/VirtualEventLoop.h"
#include "interp/Interpreter.h"

using namespace varmex;

namespace {

struct Rig {
  FakePort port;
  VirtualEventLoop loop;
  View view;
  Program program{port, loop, view, "/nonexistent"};
  Core& core = program.core;

  Rig() {
    State& s = core.state;
    const char* formulas[] = {"a1*256+a2", "a3/3", "a200", "a1,120,121", "a2-1,5,6,7", "100", ""};
    for (const char* f : formulas)
      s.profile.columns.push_back({87 + static_cast<int>(s.profile.columns.size()), "", "31", f, true});
    s.grids.StringGrid1.setColCount(static_cast<int>(s.profile.columns.size()) + 1);
    for (int k = 0; k < 10; ++k) s.chart.SeriesColumns[k] = k;
    s.profile.XAxisColumn = 1;
    const int actions[] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (int action : actions) {
      for (int low = 0; low < 64; ++low) {
        s.profile.handlers.push_back({{low}, action, action == 4 ? "120" : action == 8 ? "a1,120,121" : "a1", -1});
      }
    }
    s.profile.faults = {{1, "one"}, {2, "two"}};
    s.settings.settingsEdits = {"40"};
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Rig rig;
  if (size < 1) return 0;
  State& s = rig.core.state;
  // The first byte chooses the moment: a version probe running, a settings page, the product.
  s.selection.VersionRequestActive = data[0] & 1;
  s.profile.settings.clear();
  if (data[0] & 2) s.profile.settings.push_back({.command = std::to_string(data[0] >> 3)});
  s.device.DeviceVersion = (data[0] & 4) ? std::vector<int>{6, 0, 0, 0} : std::vector<int>{};
  TNewThread thread{Bytes(data + 1, data + size)};
  thread.Execute(rig.core, rig.program.MathParser);
  // Keep the long-lived state small between inputs.
  if (s.grids.StringGrid1.rowCount() > 64) s.grids.StringGrid1.setRowCount(2);
  for (auto& series : s.chart.ChartSeries) series.clear();
  s.shell.Memo2.clear();
  s.device.SettingsBytes.clear();
  return 0;
}
