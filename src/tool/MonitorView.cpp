/*
 * Implements the monitor's View. The core's callbacks for appended rows and changed log lines only
 * record arrival times and schedule one flush on the core's event loop. flush then prints the
 * live-table rows from nextRow_ on and the log lines from nextLine_ on. Nothing is printed until
 * attach has given it the core. printHeader moves nextRow_ past the rows that exist at that
 * moment, so only rows added later appear.
 */
#include "tool/MonitorView.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "core/LocalTime.h"
#include "recording/Csv.h"

namespace varmex::tool {

std::string MonitorView::timeText() {
  const std::tm local = localTime(std::time(nullptr));
  char text[16];
  std::strftime(text, sizeof text, "%H:%M:%S", &local);
  return text;
}

std::string MonitorView::wallClockText() {
  const auto now = std::chrono::system_clock::now();
  const std::tm local = localTime(std::chrono::system_clock::to_time_t(now));
  // The milliseconds are taken from the same time point as the seconds, so the ".250" belongs to
  // the second printed before it.
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  char text[32];
  const size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  std::snprintf(text + n, sizeof text - n, ".%03d", static_cast<int>(millis));
  return text;
}

void MonitorView::printRow(int row, const std::string& time) {
  const TextGrid& table = core_->state.grids.StringGrid1;
  std::string line;
  if (csv_) {
    if (wallClock_) {
      appendCsvField(line, time);
      // The comma separates the time from column 1's field. A table with only column 0 has no data
      // fields, so no comma is written.
      if (table.colCount() > 1) line += ',';
    }
    appendCsvRecord(line, table, row, table.colCount() - 1);  // the export's records, CR LF included
  } else {
    if (wallClock_) line += time;
    // Column 0 is never printed. A tab goes before every field except the first one on the line.
    for (int c = 1; c < table.colCount(); ++c) {
      if (c > 1 || wallClock_) line += '\t';
      line += table.cell(c, row);
    }
    line += '\n';
  }
  rows_ << line << std::flush;
}

void MonitorView::printHeader() {
  printRow(0, "Time");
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
  for (; nextRow_ < table.rowCount(); ++nextRow_) {
    while (!arrivals_.empty() && arrivals_.front().first < nextRow_) arrivals_.pop_front();
    const bool known = !arrivals_.empty() && arrivals_.front().first == nextRow_;
    // Empty rows are skipped but still counted as printed, because nextRow_ advances past them.
    if (!isEmptyTableRow(table, nextRow_)) printRow(nextRow_, known ? arrivals_.front().second : wallClockText());
  }
  arrivals_.clear();
}

void MonitorView::flushLog() {
  if (!core_) return;
  const auto& lines = core_->state.shell.Memo2;
  // A line extended since it was printed is printed again, whole.
  if (nextLine_ > 0 && nextLine_ <= lines.size() && lines[nextLine_ - 1] != lastPrinted_) --nextLine_;
  for (; nextLine_ < lines.size(); ++nextLine_) {
    // An empty line prints nothing but still becomes lastPrinted_.
    if (!lines[nextLine_].empty()) log_ << lines[nextLine_] << "\n";
    lastPrinted_ = lines[nextLine_];
  }
  log_ << std::flush;
}

void MonitorView::infoLineAppended(const std::string&) { flushLater(); }
void MonitorView::infoLastLineChanged(const std::string&) { flushLater(); }
void MonitorView::infoCleared() {
  // Nothing is printed here; the next flush starts again from the first line.
  nextLine_ = 0;
  lastPrinted_.clear();
}

void MonitorView::messageBox(NoticeKind, const std::string& text) { log_ << text << "\n" << std::flush; }

void MonitorView::liveTableReset() {
  // Rows already in the table at the reset are treated as printed.
  if (core_) nextRow_ = core_->state.grids.StringGrid1.rowCount();
  arrivals_.clear();
}

void MonitorView::liveTableRowAppended() {
  if (wallClock_ && core_) arrivals_.emplace_back(core_->state.grids.StringGrid1.rowCount() - 1, wallClockText());
  flushLater();
}

}  // namespace varmex::tool
