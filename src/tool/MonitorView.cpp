#include "tool/MonitorView.h"

#include <ctime>

#include "core/LocalTime.h"
#include "recording/Csv.h"

namespace varmex::tool {

std::string MonitorView::timeText() {
  char text[16];
  const std::tm local = localTime(std::time(nullptr));
  std::strftime(text, sizeof text, "%H:%M:%S", &local);
  return text;
}

void MonitorView::printRow(int row) {
  const TextGrid& table = core_->state.grids.StringGrid1;
  std::string line;
  if (csv_) {
    appendCsvRecord(line, table, row, table.colCount() - 1);  // the export's records, CR LF included
  } else {
    for (int c = 1; c < table.colCount(); ++c) {
      if (c > 1) line += '\t';
      line += table.cell(c, row);
    }
    line += '\n';
  }
  rows_ << line << std::flush;
}

void MonitorView::printHeader() {
  printRow(0);
  nextRow_ = core_->state.grids.StringGrid1.rowCount();
}

void MonitorView::flush() {
  flushPending_ = false;
  flushRows();
  flushLog();
}

void MonitorView::flushLater() {
  if (flushPending_ || !core_) return;
  flushPending_ = true;
  // Queued behind the interpretation of the frame being handled, so the row it starts is filled by then.
  core_->loop.post([this] { flush(); });
}

void MonitorView::flushRows() {
  if (!core_) return;
  const TextGrid& table = core_->state.grids.StringGrid1;
  for (; nextRow_ < table.rowCount(); ++nextRow_)
    if (!isEmptyTableRow(table, nextRow_)) printRow(nextRow_);
}

void MonitorView::flushLog() {
  if (!core_) return;
  const auto& lines = core_->state.shell.Memo2;
  // A line extended since it was printed is printed again, whole.
  if (nextLine_ > 0 && nextLine_ <= lines.size() && lines[nextLine_ - 1] != lastPrinted_) --nextLine_;
  for (; nextLine_ < lines.size(); ++nextLine_) {
    if (!lines[nextLine_].empty()) log_ << lines[nextLine_] << "\n";
    lastPrinted_ = lines[nextLine_];
  }
  log_ << std::flush;
}

void MonitorView::infoLineAppended(const std::string&) { flushLater(); }
void MonitorView::infoLastLineChanged(const std::string&) { flushLater(); }
void MonitorView::infoCleared() {
  nextLine_ = 0;
  lastPrinted_.clear();
}

void MonitorView::messageBox(NoticeKind, const std::string& text) { log_ << text << "\n" << std::flush; }

void MonitorView::liveTableReset() {
  if (core_) nextRow_ = core_->state.grids.StringGrid1.rowCount();
}

void MonitorView::liveTableRowAppended() { flushLater(); }

}  // namespace varmex::tool
