#include "interp/Interpreter.h"

#include "charts/ChartFollow.h"
#include "i18n/Language.h"
#include "interp/FrameRun.h"
#include "interp/ParamFormula.h"
#include "interp/ValueText.h"
#include "link/CommandNumbers.h"
#include "profiles/FieldText.h"

namespace varmex {

void TNewThread::Execute(Core& core, TMathParser& parser) {
  const ReceivedFrame frame(Packet);
  if (!frame.hasCommand()) return;
  FrameRun run{core, parser, frame};
  try {
    applyFixedAnswers(run);
    if (frame.commandLow() == Cmd::Version && core.state.selection.VersionRequestActive) {
      applyVersionAnswer(run);  // an awaited version answer goes to no handler
    } else if (frame.commandHigh() == 0) {
      applyWorkTimeAndSettings(run);
      applyResponseHandlers(run);
    }
  } catch (...) {
    // A broken profile entry, a text that is no number, a list item that does not exist, a formula engine
    // failure: this frame's interpretation ends here, silently. What was applied stays; the next frame is
    // interpreted as usual.
  }
  run.sendNotices();
}

Extended FrameRun::calc(const std::string& formula) {
  return CalcParamFormula(parser, formula, 1, 0, frame.bytes, core.state.device.MemoryImage);
}

std::string FrameRun::rowText(const std::string& text) const { return translate(core.state, wholeNumber(text)); }

std::string FrameRun::valueText(Extended v) const { return generalText(v, core.state.shell.decimalSeparator); }

void FrameRun::sendNotices() {
  View& view = core.view;
  if (memoryGridChanged) view.memoryGridChanged();
  if (scrollToLast) view.liveTableScrollToLast();
  if (parameterListChanged) view.parameterListChanged();
  if (statusTextChanged) view.statusTextChanged();
  if (chartPointsAdded) followNewestPoint(core);  // once a frame, when every line has its point
}

}  // namespace varmex
