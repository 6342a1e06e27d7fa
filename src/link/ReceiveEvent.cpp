/*
 * Handles bytes arriving on the port. During the adapter check they go to the self-test. Otherwise
 * the receive timer restarts, the receive indicator shows, and a full read is fed to a frame
 * assembler working on core.state.link.rx. Its sink drops frames with a bad CRC, notes good ones
 * for the silence watch, stores variable answers, and hands command frames that are not our own
 * echo to handOver.
 */
#include "core/Log.h"
#include "link/AdapterSelfTest.h"
#include "link/FrameAssembler.h"
#include "link/LinkControl.h"
#include "link/SilenceWatch.h"
#include "link/VariableAnswer.h"

namespace varmex {

namespace {

constexpr uint8_t kSenderEchoBit = 0x01;  // set in our own frames coming back

class ProgramSink : public FrameSink {
 public:
  ProgramSink(Core& core, const CommandFrameHandler& handOver) : core_(core), handOver_(handOver) {}

  void frameCompleted(const AssembledFrame& frame) override {
    if (!frame.crcGood) return;
    // A variable frame counts as heard even with the echo bit set; a command frame counts only
    // when it is not our own echo.
    if (frame.kind == FrameKind::Variable || !(frame.bytes[1] & kSenderEchoBit)) noteGoodFrame(core_);
    if (frame.kind == FrameKind::Variable) {
      processVariableAnswer(core_, frame.bytes);
      return;
    }
    if (frame.bytes[1] & kSenderEchoBit) return;
    if (handOver_) handOver_(frame.bytes);
  }

 private:
  Core& core_;
  const CommandFrameHandler& handOver_;
};

}  // namespace

void ComPort1RxChar(Core& core, int count, const CommandFrameHandler& handOver) {
  if (core.state.link.FCheckAdapterFlag) {
    adapterSelfTestReceive(core, count);
    return;
  }
  core.timers.Timer3->restart();
  showReceive(core);
  const Bytes chunk = core.port.Read(count);
  // A short read is dropped whole, before the assembler sees any of it.
  if (count <= 0 || chunk.size() < static_cast<size_t>(count)) return;
  ProgramSink sink(core, handOver);
  FrameAssembler(core.state.link.rx).feed(chunk, sink);
}

}  // namespace varmex
