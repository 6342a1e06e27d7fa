// The commands that tie the charts to the live table, the language and the settings file.
#include "control/ChartCommands.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "charts/CellNumbers.h"
#include "charts/ChartHandlers.h"
#include "charts/ChartLines.h"
#include "charts/ChartSettingsFile.h"
#include "charts/FormChart.h"
#include "control/Commands.h"
#include "core/AtomicFile.h"
#include "core/FilePaths.h"
#include "core/Log.h"
#include "i18n/AppTexts.h"
#include "i18n/Language.h"
#include "i18n/TranslationTable.h"

namespace varmex {

namespace {

enum class FileRead { Missing, Unreadable, Read };

FileRead readWholeFile(const std::string& path, std::string& text) {
  std::error_code error;
  if (!std::filesystem::exists(pathOf(path), error)) return FileRead::Missing;
  std::ifstream in(pathOf(path), std::ios::binary);
  if (!in) return FileRead::Unreadable;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return in.bad() ? FileRead::Unreadable : FileRead::Read;
}

// The first usable settings file of the places in order; the defaults when there is none.
ChartSettings readChartSettings(Core& core) {
  const int lang = core.state.shell.LangIndex;
  for (const std::string& path : core.state.chart.settingsSources) {
    std::string text;
    switch (readWholeFile(path, text)) {
      case FileRead::Missing:
        continue;
      case FileRead::Unreadable:
        addInfo(core, appText(lang, AppText::ChartSettingsUnreadable, {path}));
        continue;
      case FileRead::Read:
        break;
    }
    ChartSettingsProblem problem;
    if (auto settings = parseChartSettings(text, problem)) return *settings;
    const std::string line = std::to_string(problem.line);
    addInfo(core, problem.text.empty() ? appText(lang, AppText::ChartSettingsTooShort, {path, line})
                                       : appText(lang, AppText::ChartSettingsNotNumber, {path, line, problem.text}));
  }
  return defaultChartSettings();
}

// Every line drawing column `col` takes the table's values again: X from the X-axis column, Y from `col`.
// Rows not yet filled are left out; so are rows whose X is text, and the first of them is reported.
void replotColumn(Core& core, int col) {
  State& s = core.state;
  const TextGrid& table = s.grids.StringGrid1;
  const char separator = s.shell.decimalSeparator;
  const int xCol = s.profile.XAxisColumn + 1;
  int textRows = 0, firstTextRow = 0;
  for (int k = 0; k < kChartLines; ++k) {
    if (s.chart.SeriesColumns[k] != col) continue;
    std::vector<ChartPoint>& points = s.chart.ChartSeries[k];
    points.reserve(static_cast<size_t>(table.rowCount()));
    textRows = 0;
    for (int row = 1; row < table.rowCount(); ++row) {
      const std::string& xText = table.cell(xCol, row);
      const std::string& yText = table.cell(col, row);
      if (xText.empty() || yText.empty()) continue;
      const auto x = cellNumber(xText, separator), y = cellNumber(yText, separator);
      if (!x || !y) {
        if (textRows++ == 0) firstTextRow = row;
        continue;
      }
      points.push_back({*x, *y});
    }
    core.view.chartSeriesReplaced(k);
  }
  if (textRows > 0)
    addInfo(core, appText(s.shell.LangIndex, AppText::ChartXNotNumber,
                          {table.cell(col, 0), std::to_string(textRows), table.cell(xCol, firstTextRow),
                           std::to_string(firstTextRow)}));
}

void releaseColumn(Core& core, int col) {
  ChartState& chart = core.state.chart;
  for (int k = 0; k < kChartLines; ++k) {
    if (chart.SeriesColumns[k] != col) continue;
    chart.SeriesColumns[k] = -1;
    chart.StringGrid3.setCell(1, k, "");
    chart.StringGrid3.setCell(0, k, "");
    chart.clearSeries(k);
    core.view.chartSeriesReplaced(k);
  }
}

}  // namespace

void charFormCreate(Core& core) {
  State& s = core.state;
  const ChartSettings settings = readChartSettings(core);
  s.chart.ChartAxesReady = false;
  restoreMainChart(s.chart, settings.positions, settings.colors);
  formChartCreate(s, settings.positions, settings.colors);
  s.chart.ChartAxesReady = true;
  core.view.chartAxesChanged();
  core.view.chartLookChanged();
  if (settings.language) {
    // A column of the table the program has no texts for (3, 4, 5, 7) would blank the window: the language
    // stays as it is. A number beyond the table's columns gives English.
    const int index = *settings.language;
    if (index < 0 || index >= kTranslationColumns)
      switchLanguage(core, 0);
    else if (isProgramLanguage(index))
      switchLanguage(core, index);
  }
}

bool charFormDestroy(Core& core, std::string& error) {
  const State& s = core.state;
  if (s.chart.settingsFile.empty()) return true;
  ChartSettings settings;
  settings.positions = s.chart.axes.UpDown;
  settings.colors = s.chart.seriesColor;
  settings.language = s.shell.LangIndex;
  return writeFileAtomically(s.chart.settingsFile, formatChartSettings(settings), error);
}

void StringGrid1DblClick(Core& core, int col, int row, bool ctrl) {
  State& s = core.state;
  const TextGrid& table = s.grids.StringGrid1;
  const int columns = static_cast<int>(s.profile.columns.size());
  if (col < 1 || col > columns || col >= table.colCount() || row < 0 || row >= table.rowCount()) return;
  if (!isNumericColumn(table, col, s.shell.decimalSeparator)) {
    addInfo(core, table.cell(col, row));
    return;
  }
  if (ctrl) {
    s.profile.XAxisColumn = col - 1;
    core.view.chartLookChanged();
    return;
  }
  toggleColumnChartLine(core, col);
}

void toggleColumnChartLine(Core& core, int col) {
  State& s = core.state;
  if (col < 1 || col > static_cast<int>(s.profile.columns.size())) return;
  ProfileColumn& column = s.profile.columns[static_cast<size_t>(col - 1)];
  ChartState& chart = s.chart;
  chart.refusedColumn = -1;
  column.plotted = !column.plotted;
  if (!column.plotted) {
    releaseColumn(core, col);
  } else {
    int k = 0;
    while (k < kChartLines && chart.SeriesColumns[k] != -1) ++k;
    if (k == kChartLines) {
      column.plotted = false;
      chart.refusedColumn = col;
      addInfo(core, appText(s.shell.LangIndex, AppText::AllChartLinesInUse));
      core.view.chartLookChanged();
      return;
    }
    chart.SeriesColumns[k] = col;
    chart.StringGrid3.setCell(1, k, column.name);
    // A line taken anew is shown, whatever a list click did to it before.
    chart.seriesShown[k] = true;
    s.formChart.seriesShown[k] = true;
    chart.clearSeries(k);
    replotColumn(core, col);
  }
  core.view.parameterListChanged();
  core.view.chartLookChanged();
}

}  // namespace varmex
