#include "link/AdapterSelfTest.h"

#include <string_view>

namespace varmex {

namespace {

constexpr std::string_view kProbe = kAdapterProbe;
static_assert(kProbe.size() == 12);

// The test ends before the box shows: a modal box runs the event loop, and bytes arriving meanwhile must
// not reach a test that has already been judged.
void finish(Core& core, bool good) {
  endAdapterSelfTest(core);
  // These two texts are Russian in every interface language.
  if (good)
    core.view.messageBox(NoticeKind::Information, "Адаптер исправен");
  else
    core.view.messageBox(NoticeKind::Error, "Адаптер не исправен");
}

}  // namespace

void aCheckAdapterExecute(Core& core) {
  if (!core.port.Connected()) return;
  LinkState& s = core.state.link;
  core.timers.Timer3->stop();  // a link check frame would spoil the echo
  s.FCheckAdapterFlag = true;
  s.FReceivedText.clear();
  try {
    core.port.Write(reinterpret_cast<const uint8_t*>(kProbe.data()), kProbe.size());
  } catch (...) {
    // Nothing will echo a probe that was never sent; give the receive path back before reporting.
    endAdapterSelfTest(core);
    throw;
  }
}

void endAdapterSelfTest(Core& core) {
  core.state.link.FCheckAdapterFlag = false;
  core.timers.Timer3->start();
}

void adapterSelfTestReceive(Core& core, int count) {
  LinkState& s = core.state.link;
  if (count <= 0) {
    finish(core, false);
    return;
  }
  const Bytes chunk = core.port.Read(count);
  s.FReceivedText.append(chunk.begin(), chunk.end());
  if (s.FReceivedText.size() < kProbe.size()) return;
  finish(core, s.FReceivedText == kProbe);
}

}  // namespace varmex
