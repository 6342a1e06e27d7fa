#include "link/AdapterSelfTest.h"

#include <string_view>

#include "link/LinkControl.h"

namespace varmex {

namespace {

constexpr std::string_view kProbe = kAdapterProbe;
static_assert(kProbe.size() == 12);

void endSelfTest(Core& core) {
  core.state.FCheckAdapterFlag = false;
  core.timers.Timer3->start();
}

void showVerdict(Core& core, bool good) {
  // These two texts are Russian in every interface language.
  if (good)
    core.view.messageBox(NoticeKind::Information, "Адаптер исправен");
  else
    core.view.messageBox(NoticeKind::Error, "Адаптер не исправен");
}

}  // namespace

void aCheckAdapterExecute(Core& core) {
  if (!core.port.Connected()) return;
  State& s = core.state;
  core.timers.Timer3->stop();  // a link check frame would spoil the echo
  s.FCheckAdapterFlag = true;
  s.FReceivedText.clear();
  try {
    core.port.Write(reinterpret_cast<const uint8_t*>(kProbe.data()), kProbe.size());
  } catch (...) {
    // Nothing will echo a probe that was never sent; give the receive path back before reporting.
    endSelfTest(core);
    throw;
  }
}

void adapterSelfTestReceive(Core& core, int count) {
  State& s = core.state;
  if (count <= 0) {
    showVerdict(core, false);
    endSelfTest(core);
    return;
  }
  const Bytes chunk = core.port.Read(count);
  s.FReceivedText.append(chunk.begin(), chunk.end());
  if (s.FReceivedText.size() < kProbe.size()) return;
  showVerdict(core, s.FReceivedText == kProbe);
  endSelfTest(core);
}

}  // namespace varmex
