// The profile's response handlers: pattern match, action, the column loop over the live-table columns,
// then the handler's command sequence.
#include <limits>
#include <stdexcept>

#include "interp/FrameRun.h"
#include "interp/Interpreter.h"
#include "interp/ValueText.h"
#include "profiles/Buttons.h"
#include "shell/Shell.h"

namespace varmex {

namespace {

constexpr int kFlameTemperatureRow = 87;  // a signed 16-bit value
constexpr int kFirstSignedByteRow = 88;   // external sensor, liquid, overheat, board: signed 8-bit values
constexpr int kLastSignedByteRow = 91;
// One model's sixth column shows 0.24 as 0.
constexpr const char* kZeroAt024Profile = "ZEPHAR-2D";
constexpr size_t kZeroAt024Column = 5;

// The pattern runs over the frame from the command low byte on, CRC included; an empty one never matches.
bool matches(const std::vector<int32_t>& pattern, const Bytes& frame) {
  if (pattern.empty() || frame.size() < 4 + pattern.size()) return false;
  for (size_t j = 0; j < pattern.size(); ++j)
    if (frame[4 + j] != pattern[j]) return false;
  return true;
}

// Item `index` of a list; an index outside it ends the frame.
const std::string& item(const std::vector<std::string>& items, int64_t index) {
  if (index < 0 || index >= static_cast<int64_t>(items.size())) throw std::out_of_range("no such list item");
  return items[static_cast<size_t>(index)];
}

// Value v selects list item v + 1 (item 0 is the formula); the largest value saturates instead of overflowing.
int64_t selectedItem(int64_t value) { return value == std::numeric_limits<int64_t>::max() ? value : value + 1; }

void setLiveCell(FrameRun& run, int column, std::string text) {
  TextGrid& table = run.core.state.StringGrid1;
  const int row = table.rowCount() - 1;
  table.setCell(column, row, std::move(text));
  run.core.view.liveTableCellChanged(column, row);
  run.scrollToLast = true;
}

void applyAction(FrameRun& run, int action, const std::string& argument) {
  Core& core = run.core;
  State& s = core.state;
  switch (action) {
    case 1:
      if (run.frame.senderBit(1)) {
        s.StringGrid1.appendRow();
        core.view.liveTableRowAppended();
      }
      break;
    case 3:
      if (!s.IntegralMode) s.ReportRequested = true;
      break;
    case 4:
      appendToLastInfoLine(core, run.rowText(argument));
      break;
    case 5:
      appendToLastInfoLine(core, run.valueText(run.calc(argument)));
      break;
    case 6:
      addInfo(core, "");
      break;
    case 7: {
      const int64_t code = nearest(run.calc(argument));
      s.FaultCaptionText = std::to_string(code) + "  ";
      for (size_t k = 0; k < s.FaultCodes.size(); ++k)
        if (s.FaultCodes[k] == code) s.FaultHintText = s.FaultTexts.at(k);
      if (core.timers.Timer7) core.timers.Timer7->start();
      break;
    }
    case 8: {
      const auto items = splitList(argument, ',');
      const int64_t index = selectedItem(nearest(run.calc(items[0])));
      appendToLastInfoLine(core, run.rowText(item(items, index)));
      break;
    }
    default:  // 2 acts only through the column loop
      break;
  }
}

// A plain formula column: rounded to two decimals, sign fixed for the known signed sensors. The value is
// kept in hundredths, exactly.
void plainColumn(FrameRun& run, int action, size_t c) {
  State& s = run.core.state;
  int64_t hundredths = nearest(100 * run.calc(s.ColumnFormulas[c]));
  const int32_t id = s.ColumnIds.at(c);
  if (id == kFlameTemperatureRow && hundredths >= 32768 * 100) hundredths -= 65536 * 100;
  if (id >= kFirstSignedByteRow && id <= kLastSignedByteRow && hundredths >= 128 * 100) hundredths -= 256 * 100;
  if (c == kZeroAt024Column && hundredths == 24 && s.ProfileName == kZeroAt024Profile) hundredths = 0;
  const int column = static_cast<int>(c) + 1;
  if (action == 1) {
    const std::string text = hundredthsText(hundredths, s.decimalSeparator);
    setLiveCell(run, column, text);
    for (int k = 0; k < static_cast<int>(s.SeriesColumns.size()); ++k) {
      if (s.SeriesColumns[k] != column) continue;
      const std::string& unit = s.ColumnUnits.at(c);
      s.StringGrid3.setCell(0, k, unit.empty() ? text : text + " " + run.rowText(unit));
      run.parameterListChanged = true;
    }
  } else if (action == 2 && s.ColumnPlotted.at(c)) {
    const Extended x = run.calc(s.ColumnFormulas.at(static_cast<size_t>(s.XAxisColumn)));
    PlotColumnValue(run.core, column, static_cast<double>(x), static_cast<double>(hundredths / 100.0L));
  }
}

// A formula followed by text rows: the value picks the row shown; a value past the list shows the first.
void listColumn(FrameRun& run, int action, size_t c) {
  State& s = run.core.state;
  const auto items = splitList(s.ColumnFormulas[c], ',');
  const Extended v = run.calc(items[0]);
  if (action != 1) return;
  int64_t index = selectedItem(nearest(v));
  if (index >= static_cast<int64_t>(items.size())) index = 1;
  setLiveCell(run, static_cast<int>(c) + 1, run.rowText(item(items, index)));
  const TextGrid& table = s.StringGrid1;
  s.statusText = table.cell(1, table.rowCount() - 1);
  run.statusTextChanged = true;
}

// Every column is computed whatever the action; only actions 1 and 2 show the values.
void runColumns(FrameRun& run, int action) {
  const State& s = run.core.state;
  for (size_t c = 0; c < s.ColumnFormulas.size(); ++c) {
    switch (formulaKind(s.ColumnFormulas[c])) {
      case 3:
        plainColumn(run, action, c);
        break;
      case 7:
        listColumn(run, action, c);
        break;
      default:  // no formula: the column is never filled
        break;
    }
  }
}

}  // namespace

void applyResponseHandlers(FrameRun& run) {
  const State& s = run.core.state;
  for (size_t r = 0; r < s.HandlerPatterns.size(); ++r) {
    if (!matches(s.HandlerPatterns[r], run.frame.bytes)) continue;
    const int action = s.HandlerActions.at(r);
    applyAction(run, action, s.HandlerArguments.at(r));
    if (run.frame.senderBit(1)) runColumns(run, action);
    const int sequence = s.HandlerSequences.at(r);
    if (sequence > 0) runSequence(run.core, sequence);
  }
}

}  // namespace varmex
