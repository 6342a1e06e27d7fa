#include "interp/Interpreter.h"

#include "i18n/Language.h"
#include "interp/FrameRun.h"
#include "interp/ParamFormula.h"
#include "interp/ValueText.h"

namespace varmex {

void TNewThread::Execute(Core& core) {
  const ReceivedFrame frame(Packet);
  if (!frame.hasCommand()) return;
  FrameRun run{core, frame};
  try {
    applyFixedAnswers(run);
    if (frame.commandLow() == 6 && core.state.VersionRequestActive) {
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
  return CalcParamFormula(core.MathParser, formula, 1, 0, frame.bytes, core.state.MemoryImage);
}

std::string FrameRun::rowText(const std::string& text) const { return translate(core.state, wholeNumber(text)); }

std::string FrameRun::valueText(Extended v) const { return generalText(v, core.state.decimalSeparator); }

void FrameRun::sendNotices() {
  View& view = core.view;
  if (memoryGridChanged) view.memoryGridChanged();
  if (scrollToLast) view.liveTableScrollToLast();
  if (parameterListChanged) view.parameterListChanged();
  if (statusTextChanged) view.statusTextChanged();
}

int formulaKind(const std::string& text) {
  bool other = false, digit = false, comma = false;
  for (char c : text) {
    if (c >= '0' && c <= '9')
      digit = true;
    else if (c == ',')
      comma = true;
    else if (c != '-')
      other = true;
  }
  return (other ? 1 : 0) + (digit ? 2 : 0) + (comma && other ? 4 : 0);
}

std::vector<std::string> splitList(const std::string& text, char separator) {
  std::vector<std::string> items;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    if (end == std::string::npos) break;
    items.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  items.push_back(text.substr(start));
  return items;
}

void Timer7Timer(Core& core) {
  if (core.timers.Timer7) core.timers.Timer7->stop();
  core.state.malfunctionsCaption = core.state.FaultCaptionText;
  core.state.malfunctionsHint = core.state.FaultHintText;
  core.view.faultCaptionChanged();
}

void PlotColumnValue(Core& core, int column, double x, double y) {
  State& s = core.state;
  for (int k = 0; k < static_cast<int>(s.SeriesColumns.size()); ++k) {
    if (s.SeriesColumns[k] != column) continue;
    s.ChartSeries[k].push_back({x, y});
    core.view.chartPointAdded(k);
  }
}

}  // namespace varmex
