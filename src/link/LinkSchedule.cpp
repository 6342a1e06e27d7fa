#include "core/Log.h"
#include "i18n/Language.h"
#include "i18n/Rows.h"
#include "link/FrameCodec.h"
#include "link/LinkControl.h"
#include "link/Senders.h"

namespace varmex {

namespace {
constexpr int kUbrRepeats = 300;  // after the first read: 301 reads at most in a run
}  // namespace

void Timer3Timer(Core& core) {
  core.timers.Timer3->start();
  if (!core.port.Connected()) return;
  try {
    writeFrame(core, buildCommandFrame(kLinkCheckSender, 0, {}));
  } catch (const std::exception&) {
    core.port.Close();
    trayNotice(core, NoticeKind::Error, translate(core.state, Row::Error), translate(core.state, Row::NoConnection),
               true);
  }
}

void Timer8Timer(Core& core) {
  LinkState& s = core.state.link;
  Timer& timer = *core.timers.Timer8;
  timer.stop();
  // Rearm before writing: an answer handled during the write stops the timer for good, and a failed
  // write must not end the reads early.
  if (s.UbrReadCount < kUbrRepeats) {
    ++s.UbrReadCount;
    timer.start();
  }
  SendProtocol4(core, "P", "UBR", 0x30, 0, 0);
}

void requestWorkTime(Core& core, int command) {
  core.timers.Timer3->start();  // keeps a running period
  if (!core.port.Connected()) return;
  writeFrame(core, buildCommandFrame(kOwnSender, static_cast<uint8_t>(command), {}));
}

}  // namespace varmex
