#include "interp/Interpreter.h"

#include <algorithm>

#include "core/Log.h"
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

FrameRun::Value FrameRun::tryCalc(const std::string& formula) {
  try {
    const Extended v = calc(formula);
    if (const int error = parser.GetError()) return {0, parser.GetPrgError(error)};
    return {v, {}};
  } catch (const std::exception& e) {
    return {0, e.what()};
  }
}

void FrameRun::formulaFailed(const std::string& formula, std::string line) {
  auto& logged = core.state.formulaFaults.logged;
  if (std::find(logged.begin(), logged.end(), formula) != logged.end()) return;
  for (const auto& f : failures)
    if (f.first == formula) return;
  failures.emplace_back(formula, std::move(line));
}

std::string FrameRun::rowText(const std::string& text) const { return translate(core.state, wholeNumber(text)); }

std::string FrameRun::valueText(Extended v) const { return generalText(v, core.state.shell.decimalSeparator); }

void FrameRun::sendNotices() {
  // After the frame's own lines: its handlers may extend the log's last line.
  for (auto& [formula, line] : failures) {
    core.state.formulaFaults.logged.push_back(formula);
    addInfo(core, line);
  }
  failures.clear();
  View& view = core.view;
  if (memoryGridChanged) view.memoryGridChanged();
  if (scrollToLast) view.liveTableScrollToLast();
  if (parameterListChanged) view.parameterListChanged();
  if (statusTextChanged) view.statusTextChanged();
}

}  // namespace varmex
