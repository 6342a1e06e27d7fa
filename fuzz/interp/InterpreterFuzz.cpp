// Any packet, of any length and declared length, against a profile whose handlers match most frames: the
// interpreter must neither crash nor read outside the packet.
#include <cstddef>
#include <cstdint>

#include "core/Core.h"
#include "core/FakePort.h"
#include "core/VirtualEventLoop.h"
#include "interp/Interpreter.h"

using namespace varmex;

namespace {

struct Rig {
  FakePort port;
  VirtualEventLoop loop;
  View view;
  Core core{port, loop, view, "/nonexistent"};

  Rig() {
    State& s = core.state;
    const char* formulas[] = {"a1*256+a2", "a3/3", "a200", "a1,120,121", "a2-1,5,6,7", "100", ""};
    for (const char* f : formulas) {
      s.ColumnIds.push_back(87 + static_cast<int>(s.ColumnIds.size()));
      s.ColumnUnits.push_back("31");
      s.ColumnFormulas.push_back(f);
      s.ColumnPlotted.push_back(true);
    }
    s.StringGrid1.setColCount(static_cast<int>(s.ColumnFormulas.size()) + 1);
    for (int k = 0; k < 10; ++k) s.SeriesColumns[k] = k;
    s.XAxisColumn = 1;
    const int actions[] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (int action : actions) {
      for (int low = 0; low < 64; ++low) {
        s.HandlerPatterns.push_back({low});
        s.HandlerActions.push_back(action);
        s.HandlerArguments.push_back(action == 4 ? "120" : action == 8 ? "a1,120,121" : "a1");
        s.HandlerSequences.push_back(-1);
      }
    }
    s.FaultCodes = {1, 2};
    s.FaultTexts = {"one", "two"};
    s.settingsEdits = {"40"};
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Rig rig;
  if (size < 1) return 0;
  State& s = rig.core.state;
  // The first byte chooses the moment: a version probe running, a settings page, the product.
  s.VersionRequestActive = data[0] & 1;
  s.SettingCommands =
      (data[0] & 2) ? std::vector<std::string>{std::to_string(data[0] >> 3)} : std::vector<std::string>{};
  s.DeviceVersion = (data[0] & 4) ? std::vector<int>{6, 0, 0, 0} : std::vector<int>{};
  TNewThread thread{Bytes(data + 1, data + size)};
  thread.Execute(rig.core);
  // Keep the long-lived state small between inputs.
  if (s.StringGrid1.rowCount() > 64) s.StringGrid1.setRowCount(2);
  for (auto& series : s.ChartSeries) series.clear();
  s.Memo2.clear();
  s.SettingsBytes.clear();
  return 0;
}
