#include "interp/Interpreter.h"
#include "link/AdapterSelfTest.h"
#include "link/FrameAssembler.h"
#include "link/LinkControl.h"
#include "link/VariableAnswer.h"
#include "shell/Shell.h"

namespace varmex {

namespace {

constexpr uint8_t kSenderEchoBit = 0x01;  // set in our own frames coming back

// Good command frames go to the interpreter, queued behind this receive event in arrival order; good
// variable answers are stored at once. Bad frames are dropped without a word.
class ProgramSink : public FrameSink {
 public:
  explicit ProgramSink(Core& core) : core_(core) {}

  void frameCompleted(const AssembledFrame& frame) override {
    if (!frame.crcGood) return;
    if (frame.kind == FrameKind::Variable) {
      processVariableAnswer(core_, frame.bytes);
      return;
    }
    if (frame.bytes[1] & kSenderEchoBit) return;
    handOver(frame.bytes);
  }

 private:
  void handOver(const Bytes& frame) {
    if (core_.commandFrameObserver) core_.commandFrameObserver(frame);
    Core& core = core_;
    core_.loop.post([&core, packet = frame] {
      TNewThread worker{packet};
      worker.Execute(core);
    });
  }

  Core& core_;
};

}  // namespace

void ComPort1RxChar(Core& core, int count) {
  if (core.state.FCheckAdapterFlag) {
    adapterSelfTestReceive(core, count);
    return;
  }
  core.timers.Timer3->restart();
  showReceive(core);
  const Bytes chunk = core.port.Read(count);
  if (count <= 0 || chunk.size() < static_cast<size_t>(count)) return;
  ProgramSink sink(core);
  FrameAssembler(core.state).feed(chunk, sink);
}

}  // namespace varmex
