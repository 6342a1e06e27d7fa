/*
 * Draws the statistics report onto a ReportDraft. It writes the heading block, then the start
 * counters and running times, then fetches the fault records onto the fault pages, and finally
 * draws a summary of their codes on the first page below the statistics. Power units list ten
 * power levels; other units list three modes.
 */
#include "reports/StatisticsLayout.h"

#include "core/Log.h"
#include "i18n/Language.h"
#include "reports/BlackBox.h"
#include "reports/BlackBoxReads.h"
#include "reports/FaultPages.h"
#include "reports/ReadingProgress.h"
#include "reports/ReportText.h"

namespace varmex {

using namespace page;

namespace {

enum class Shown { Text, Duration, Volts };

// One report line: the label row to translate, the statistic entry to read, and how its value is
// written.
struct StatLine {
  int row;
  int id;
  Shown shown = Shown::Text;
};

constexpr StatLine kStarts[] = {
    {119, 1},
    {120, 3},
    {121, 4},
    {122, 20},
    {123, 21},
    {126, 22},
    {127, 6},
    {129, 7, Shown::Duration},
    {133, 19, Shown::Duration},
};
constexpr StatLine kModes[] = {{132, 23, Shown::Duration}, {131, 24, Shown::Duration}, {130, 25, Shown::Duration}};
constexpr int kPowerRows[] = {165, 241, 242, 243, 244, 245, 246, 247, 248, 249};  // "on power 0" .. "on power 9"

constexpr StatLine kRecordHead[] = {{137, 24}, {139, 1}, {140, 2}, {141, 3}, {142, 4}, {143, 5, Shown::Volts},
                                    {149, 6}};
constexpr StatLine kPowerRecordTail[] = {{144, 7},  {145, 8},  {148, 9},  {147, 10}, {154, 38},
                                         {157, 11}, {159, 12}, {158, 13}, {163, 14}};
constexpr StatLine kOtherRecordTail[] = {{150, 40}, {151, 41}, {154, 38}};

constexpr int kFaultCodeId = 24;
constexpr int kRecordStride = 17;
constexpr int kLine = 18;

// Durations go through hoursMinutes. Volts are divided by 100 and written with two decimals, so
// 2305 gives 23.05. Anything else is the entry's own text.
std::string shownValue(const State& s, const StatLine& l) {
  switch (l.shown) {
    case Shown::Duration:
      return hoursMinutes(s, StatValue(s, l.id));
    case Shown::Volts:
      return fixedText(s, StatValue(s, l.id) / 100.0, 2);
    default:
      return StatText(s, l.id);
  }
}

template <size_t N>
void statLines(CanvasPen& pen, const State& s, const StatLine (&lines)[N], int x, int& y) {
  for (const StatLine& l : lines) {
    pen.text(x, y, 9, false, labelled(s, l.row, shownValue(s, l)));
    y += kLine;
  }
}

template <size_t N>
void recordLines(std::vector<std::string>& out, const State& s, const StatLine (&lines)[N]) {
  for (const StatLine& l : lines) out.push_back(labelled(s, l.row, shownValue(s, l)));
}

// The fault records, fetched one by one: onto the fault pages, their codes into the tally.
void faultRecords(Core& core, ReportDraft& draft, bool power, FaultTally& tally) {
  const State& s = core.state;
  FaultPages pages(draft, core, power ? 2 : 3);
  ReadingProgress progress(core, false);
  for (int record = 0;; ++record) {
    progress.at(appTextWith(s, AppText::ReadingRecord, record + 1));
    // Records are requested at offsets 17 apart: record 0 at 0, record 2 at 34.
    const RecordAnswer answer = requestFaultRecord(core, kRecordStride * record);
    // A missing answer is logged only when the reading was not stopped, since the ReadingProgress
    // destructor reports a stop by the user or a closed port itself.
    if (answer == RecordAnswer::NoAnswer && readingStop(core) == ReadingStop::None)
      progress.log(appTextWith(s, AppText::FaultRecordNoAnswer, record + 1));
    // Anything but a present record ends the loop, so the first absent or unanswered record marks
    // the end of the list.
    if (answer != RecordAnswer::Present) return;
    std::vector<std::string> lines;
    recordLines(lines, s, kRecordHead);
    if (power)
      recordLines(lines, s, kPowerRecordTail);
    else
      recordLines(lines, s, kOtherRecordTail);
    if (!pages.place(lines)) {
      progress.log(appTextWith(s, AppText::FaultPagesFull, page::kMaxFaultPages));
      return;
    }
    // The code is counted only after placing succeeded, so the tally matches the records on the
    // fault pages.
    tally.add(StatValue(s, kFaultCodeId));
  }
}

}  // namespace

bool isPowerUnit(const std::vector<int>& v) {
  // A version with fewer than three numbers is not a power unit; otherwise the first and third
  // numbers decide: 9 and 33, or 2 and 7.
  return v.size() >= 3 && ((v[0] == 9 && v[2] == 33) || (v[0] == 2 && v[2] == 7));
}

bool drawStatisticsReport(Core& core, const ReportDate& date, ReportDraft& draft, const UnitIdentity& identity) {
  const State& s = core.state;
  const bool power = isPowerUnit(s.device.DeviceVersion);
  CanvasPen pen = draft.first();
  int y = kTop;
  pen.text(HX, y, 11, false, dateLine(date));
  y += 22;
  pen.text(HX, y, 14, true, s.profile.reportLines.empty() ? std::string() : s.profile.reportLines.front().label);
  y += 28;
  pen.text(HX, y, 12, false, labelled(s, 116, identity.known ? std::to_string(identity.code) : "---"));
  y += 24;
  pen.text(HX, y, 12, false, labelled(s, 117, identity.known ? std::to_string(identity.serial) : "---"));
  y += 3 * 24;

  const int x = PL + 20;
  pen.text(x, y, 9, true, translate(s, 118));  // "Number of starts"
  y += kLine + 9;
  statLines(pen, s, kStarts, x, y);
  y += kLine;
  pen.text(x, y, 9, true, translate(s, 164));  // "work time on mode"
  y += 27;
  if (power) {
    for (int level = 0; level < 10; ++level) {
      // Power levels 0..9 read the statistic entries 8..17.
      pen.text(x, y, 9, false, labelled(s, kPowerRows[level], hoursMinutes(s, StatValue(s, 8 + level))));
      y += kLine;
    }
    y += 27;
  } else {
    statLines(pen, s, kModes, x, y);
    y += kLine;
  }

  // The records overwrite MemoryImage one by one: everything taken from the statistics is drawn by now.
  FaultTally tally;
  faultRecords(core, draft, power, tally);
  // The fault pages placed so far stay in the draft, but the summary is not drawn.
  if (core.loop.quitting()) return false;
  drawFaultSummary(pen, s, tally, y);
  return true;
}

}  // namespace varmex
