#pragma once
#include <deque>
#include <ostream>
#include <string>
#include <utility>

#include "core/Core.h"

namespace varmex::tool {

// What the monitor shows of the program: every new live-table row on `rows` (tab-separated, or CSV as the
// export writes it), after the column names, and the log lines and messages on `log`. Rows that hold nothing
// are left out, as the export leaves them out. Rows are printed once the frame that started them has
// been interpreted, so each row is complete. With `wallClock` every row starts with the local date and time it
// arrived at ("2026-12-13 14:05:07.250"), under the name "Time".
class MonitorView : public View {
 public:
  MonitorView(std::ostream& rows, std::ostream& log, bool csv, bool wallClock = false)
      : rows_(rows), log_(log), csv_(csv), wallClock_(wallClock) {}
  // The program whose state is shown; set once it exists.
  void attach(Core& core) { core_ = &core; }

  // The column names (row 0), then every row from here on.
  void printHeader();
  // Prints the rows and log lines not printed yet.
  void flush();

  std::string timeText() override;
  // The local date and time now, to the millisecond, as the time column shows it.
  static std::string wallClockText();
  void infoLineAppended(const std::string& line) override;
  void infoLastLineChanged(const std::string& line) override;
  void infoCleared() override;
  void messageBox(NoticeKind kind, const std::string& text) override;
  void liveTableReset() override;
  void liveTableRowAppended() override;

 private:
  void printRow(int row, const std::string& time);
  void flushLater();
  void flushRows();
  void flushLog();

  std::ostream& rows_;
  std::ostream& log_;
  bool csv_;
  bool wallClock_;
  std::deque<std::pair<int, std::string>> arrivals_;  // rows not printed yet, with the time each arrived
  Core* core_ = nullptr;
  int nextRow_ = 0;          // the first live-table row not printed yet
  size_t nextLine_ = 0;      // the first log line not printed yet
  std::string lastPrinted_;  // the last log line as printed: a line extended later is printed again
  bool flushPending_ = false;
};

}  // namespace varmex::tool
