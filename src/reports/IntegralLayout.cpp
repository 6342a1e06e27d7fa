#include "reports/IntegralLayout.h"

#include <algorithm>

#include "core/Log.h"
#include "i18n/Language.h"
#include "interp/ValueText.h"
#include "reports/BlackBox.h"
#include "reports/BlackBoxReads.h"
#include "reports/FaultPages.h"
#include "reports/ReportText.h"

namespace varmex {

using namespace page;

namespace {

constexpr LogEntryShow kEntries[] = {
    {"CdF", 137, LogEntryShow::As::General},    {"WTA", 141, LogEntryShow::As::Duration},
    {"Stg", 139, LogEntryShow::As::Character},  {"Phs", 140, LogEntryShow::As::Whole},
    {"TSt", 75, LogEntryShow::As::Whole},       {"TPh", 142, LogEntryShow::As::Whole},
    {"VHt", 143, LogEntryShow::As::OneDecimal}, {"TCp", 152, LogEntryShow::As::Whole},
    {"TC1", 0, LogEntryShow::As::Whole},        {"TC2", 0, LogEntryShow::As::Whole},
    {"TC3", 0, LogEntryShow::As::Whole},        {"TS1", 0, LogEntryShow::As::Whole},
    {"TS2", 0, LogEntryShow::As::Whole},        {"TS3", 0, LogEntryShow::As::Whole},
};
constexpr int kPowerRows[] = {165, 241, 242, 243, 244, 245, 246, 247, 248, 249};  // "on power 0" .. "on power 9"
constexpr int kMaxLevels = 9;
constexpr int kEntriesPerRecord = 21;  // known entries after a record's fault code
constexpr int kLine = 18;

// The one character whose code is `code` (UTF-8); none for control codes and codes outside one UTF-16 unit.
std::string character(int64_t code) {
  if (code < 32 || code > 0xFFFF || (code >= 0xD800 && code <= 0xDFFF) || code == 0x7F) return {};
  std::string out;
  const auto c = static_cast<uint32_t>(code);
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::string durationOf(const State& s, double seconds) { return hoursMinutes(s, nearestOrZero(seconds)); }

std::string entryText(const State& s, const LogEntryShow& show, const BlackBoxEntry& e) {
  std::string value;
  switch (show.as) {
    case LogEntryShow::As::General:
      value = generalText(e.value, s.shell.decimalSeparator);
      break;
    case LogEntryShow::As::Duration:
      value = durationOf(s, e.value);
      break;
    case LogEntryShow::As::Character:
      value = character(nearestOrZero(e.value));
      break;
    case LogEntryShow::As::Whole:
      value = std::to_string(nearestOrZero(e.value));
      break;
    case LogEntryShow::As::OneDecimal:
      value = fixedText(s, e.value, 1);
      break;
  }
  return (show.row ? translate(s, show.row) : std::string(show.name)) + ": " + value;
}

class IntegralLayout {
 public:
  IntegralLayout(Core& core, ReportDraft& draft) : core_(core), s_(core.state), draft_(draft), pen_(draft.first()) {}

  bool draw(const ReportDate& date, int64_t& code, int64_t& serial) {
    int y = kTop;
    pen_.text(HX, y, 11, false, dateLine(date));
    y += 22;
    pen_.text(HX, y, 14, true, s_.profile.reportLines.empty() ? std::string() : s_.profile.reportLines.front().label);
    y += 28;
    const int64_t identity = nearestOrZero(ReadVarValue(core_, "P", "IDH").value);
    code = identity & 0xFFFF;
    serial = (identity >> 16) & 0xFFFFFF;
    pen_.text(HX, y, 12, false, labelled(s_, 116, std::to_string(code)));
    y += 24;
    pen_.text(HX, y, 12, false, labelled(s_, 117, std::to_string(serial)));
    y += 3 * 24;
    if (quitting()) return false;
    counters(y);
    if (quitting()) return false;
    powerLevels(y);
    if (quitting() || !faultLog()) return false;
    drawFaultSummary(pen_, s_, tally_, y);
    return true;
  }

 private:
  bool quitting() const { return core_.loop.quitting(); }

  void line(int& y, const std::string& text) {
    pen_.text(PL + 20, y, 9, false, text);
    y += kLine;
  }

  void counters(int& y) {
    const int x = PL + 20;
    pen_.text(x, y, 9, true, translate(s_, 118));  // "Number of starts"
    y += 27;
    const std::pair<int, const char*> counts[] = {{119, "SCA"}, {120, "SCN"}, {121, "SCF"}, {126, "SCI"}, {127, "SCB"}};
    for (const auto& [row, name] : counts) line(y, labelled(s_, row, ReadVarText(core_, "M", name)));
    line(y, labelled(s_, 129, durationOf(s_, ReadVarValue(core_, "M", "WTA").value)));
    line(y, labelled(s_, 133, durationOf(s_, ReadVarValue(core_, "M", "WTW").value)));
    y += kLine;
  }

  void powerLevel(int& y, int level) {
    const double v = ReadVarAt(core_, "M", "WTS", level).value;
    y += 9;
    line(y, labelled(s_, kPowerRows[level], durationOf(s_, v)));
  }

  // "Cyc" at address 3 holds the first power level in byte 2 and the last in byte 3; the count is cut to 9.
  void powerLevels(int& y) {
    pen_.text(PL + 20, y, 9, true, translate(s_, 164));  // "work time on mode"
    y += kLine;
    powerLevel(y, 0);
    const int64_t first = nearestOrZero(ReadVarAt(core_, "P", "Cyc", 3).value);
    const int64_t last = nearestOrZero(ReadVarAt(core_, "P", "Cyc", 3).value);
    const int levels = std::min<int>((((last >> 24) & 0xFF) - ((first >> 16) & 0xFF)) & 0xFFFF, kMaxLevels);
    for (int k = 1; k <= levels && !quitting(); ++k) powerLevel(y, k);
    y += 9;
  }

  // An entry read that gets no answer ends the log there, with what was read before it.
  bool read(int address, BlackBoxEntry& entry) {
    entry = ReadBlackBoxEntry(core_, address);
    if (quitting()) return false;
    if (!entry.answered) addInfo(core_, appTextWith(s_, AppText::EntryNoAnswer, address));
    return entry.answered;
  }

  // Returns false only when the program is ending.
  bool faultLog() {
    FaultPages pages(draft_, s_, 3);
    BlackBoxEntry entry;
    int address = 0;
    while (pages.hasRoom()) {
      if (!read(address, entry)) return !quitting();
      if (entry.name != "CdF") {
        if (s_.link.LastVariableEndFlag) return true;
        address += 2;
        continue;
      }
      pages.beginRecord();
      tally_.add(nearestOrZero(entry.value));
      pages.line(entryText(s_, *logEntryShow("CdF"), entry));
      address += 2;
      bool answered = true;
      for (int i = 0; i < kEntriesPerRecord; ++i) {
        answered = read(address, entry);
        if (!answered || entry.name == "CdF") break;
        const LogEntryShow* show = logEntryShow(entry.name);
        if (!show) break;  // the outer loop reads it again and passes over it
        pages.line(entryText(s_, *show, entry));
        address += 2;
      }
      pages.endRecord();
      if (!answered) return !quitting();
    }
    return true;
  }

  Core& core_;
  const State& s_;
  ReportDraft& draft_;
  CanvasPen pen_;
  FaultTally tally_;
};

}  // namespace

const LogEntryShow* logEntryShow(const std::string& name) {
  for (const LogEntryShow& e : kEntries)
    if (name == e.name) return &e;
  return nullptr;
}

bool drawIntegralReport(Core& core, const ReportDate& date, ReportDraft& draft, int64_t& code, int64_t& serial) {
  return IntegralLayout(core, draft).draw(date, code, serial);
}

}  // namespace varmex
