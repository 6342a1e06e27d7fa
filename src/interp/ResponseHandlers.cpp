// The profile's response handlers: pattern match, action, the column loop over the live-table columns,
// then the handler's command sequence.
#include <limits>
#include <stdexcept>

#include "charts/ChartLines.h"
#include "core/Log.h"
#include "i18n/AppTexts.h"
#include "interp/FrameRun.h"
#include "interp/ValueText.h"
#include "profiles/Buttons.h"
#include "profiles/FieldText.h"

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
  TextGrid& table = run.core.state.grids.StringGrid1;
  const int row = table.rowCount() - 1;
  table.setCell(column, row, std::move(text));
  run.core.view.liveTableCellChanged(column, row);
  run.scrollToLast = true;
}

// A handler argument's value; a failure is logged once per formula.
FrameRun::Value handlerValue(FrameRun& run, const std::string& formula) {
  FrameRun::Value v = run.tryCalc(formula);
  if (!v.error.empty())
    run.formulaFailed(formula,
                      appText(run.core.state.shell.LangIndex, AppText::HandlerFormulaFailed, {formula, v.error}));
  return v;
}

// Column c's formula failed: its cell (and the parameter list's, where a line draws it) shows the error mark
// instead of a value, the error is kept for the cell's hint, and the log names it once.
void columnFailed(FrameRun& run, int action, size_t c, const std::string& error) {
  State& s = run.core.state;
  const ProfileColumn& column = s.profile.columns.at(c);
  auto& errors = s.formulaFaults.columnError;
  if (errors.size() < s.profile.columns.size()) errors.resize(s.profile.columns.size());
  errors[c] = error;
  run.formulaFailed(column.formula,
                    appText(s.shell.LangIndex, AppText::ColumnFormulaFailed, {column.name, column.formula, error}));
  if (action != 1) return;
  const int tableColumn = static_cast<int>(c) + 1;
  setLiveCell(run, tableColumn, kFormulaErrorMark);
  const auto& series = s.chart.SeriesColumns;
  for (int k = 0; k < static_cast<int>(series.size()); ++k) {
    if (series[k] != tableColumn) continue;
    s.chart.StringGrid3.setCell(0, k, kFormulaErrorMark);
    run.parameterListChanged = true;
  }
}

void applyAction(FrameRun& run, int action, const std::string& argument) {
  Core& core = run.core;
  State& s = core.state;
  switch (action) {
    case 1:
      if (run.frame.senderBit(1)) {
        s.grids.StringGrid1.appendRow();
        ++s.grids.unsavedRows;
        core.view.liveTableRowAppended();
      }
      break;
    case 3:
      if (!s.link.IntegralMode) s.device.ReportRequested = true;
      break;
    case 4:
      appendToLastInfoLine(core, run.rowText(argument));
      break;
    case 5: {
      const FrameRun::Value v = handlerValue(run, argument);
      appendToLastInfoLine(core, v.error.empty() ? run.valueText(v.value) : std::string(kFormulaErrorMark));
      break;
    }
    case 6:
      addInfo(core, "");
      break;
    case 7: {
      const FrameRun::Value v = handlerValue(run, argument);
      if (!v.error.empty()) break;  // no fault code is shown that was never received
      const int64_t code = nearest(v.value);
      s.surface.FaultCaptionText = std::to_string(code) + "  ";
      s.surface.faultCode = static_cast<int>(code);
      for (const Fault& fault : s.profile.faults)
        if (fault.code == code) s.surface.FaultHintText = fault.text;
      if (core.timers.Timer7) core.timers.Timer7->start();
      break;
    }
    case 8: {
      const auto items = splitList(argument, ',');
      const FrameRun::Value v = handlerValue(run, items[0]);
      if (!v.error.empty()) break;
      const int64_t index = selectedItem(nearest(v.value));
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
  const ProfileColumn& column = s.profile.columns.at(c);
  const FrameRun::Value value = run.tryCalc(column.formula);
  if (!value.error.empty()) return columnFailed(run, action, c, value.error);
  int64_t hundredths = nearest(100 * value.value);
  if (column.id == kFlameTemperatureRow && hundredths >= 32768 * 100) hundredths -= 65536 * 100;
  if (column.id >= kFirstSignedByteRow && column.id <= kLastSignedByteRow && hundredths >= 128 * 100)
    hundredths -= 256 * 100;
  if (c == kZeroAt024Column && hundredths == 24 && s.selection.ProfileName == kZeroAt024Profile) hundredths = 0;
  const int tableColumn = static_cast<int>(c) + 1;
  if (action == 1) {
    const std::string text = hundredthsText(hundredths, s.shell.decimalSeparator);
    setLiveCell(run, tableColumn, text);
    const auto& series = s.chart.SeriesColumns;
    for (int k = 0; k < static_cast<int>(series.size()); ++k) {
      if (series[k] != tableColumn) continue;
      s.chart.StringGrid3.setCell(0, k, column.unit.empty() ? text : text + " " + run.rowText(column.unit));
      run.parameterListChanged = true;
    }
  } else if (action == 2 && column.plotted) {
    const size_t xColumn = static_cast<size_t>(s.profile.XAxisColumn);
    const FrameRun::Value x = run.tryCalc(s.profile.columns.at(xColumn).formula);
    if (!x.error.empty()) return columnFailed(run, action, xColumn, x.error);
    PlotColumnValue(run.core, tableColumn, static_cast<double>(x.value), static_cast<double>(hundredths / 100.0L));
  }
}

// A formula followed by text rows: the value picks the row shown; a value past the list shows the first.
void listColumn(FrameRun& run, int action, size_t c) {
  State& s = run.core.state;
  const auto items = splitList(s.profile.columns[c].formula, ',');
  const FrameRun::Value v = run.tryCalc(items[0]);
  if (!v.error.empty()) return columnFailed(run, action, c, v.error);
  if (action != 1) return;
  int64_t index = selectedItem(nearest(v.value));
  if (index >= static_cast<int64_t>(items.size())) index = 1;
  setLiveCell(run, static_cast<int>(c) + 1, run.rowText(item(items, index)));
  const TextGrid& table = s.grids.StringGrid1;
  s.shell.statusText = table.cell(1, table.rowCount() - 1);
  run.statusTextChanged = true;
}

// Every column is computed whatever the action; only actions 1 and 2 show the values.
void runColumns(FrameRun& run, int action) {
  const auto& columns = run.core.state.profile.columns;
  for (size_t c = 0; c < columns.size(); ++c) {
    switch (formulaKind(columns[c].formula)) {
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
  const auto& handlers = run.core.state.profile.handlers;
  for (size_t r = 0; r < handlers.size(); ++r) {
    if (!matches(handlers[r].patterns, run.frame.bytes)) continue;
    const Handler handler = handlers[r];  // the handler's work may change the tables
    applyAction(run, handler.action, handler.argument);
    if (run.frame.senderBit(1)) runColumns(run, handler.action);
    if (handler.sequence > 0) runSequence(run.core, handler.sequence);
  }
}

}  // namespace varmex
