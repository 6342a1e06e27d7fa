#include "reports/IntegralLayout.h"

#include <algorithm>

#include "core/Log.h"
#include "i18n/Language.h"
#include "interp/ValueText.h"
#include "reports/BlackBox.h"
#include "reports/BlackBoxReads.h"
#include "reports/FaultPages.h"
#include "reports/ReadingProgress.h"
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
// Entries in a row outside any record before a log without an end mark is given up: far more than a record's
// own entries, far fewer than an endless log's.
constexpr int kMaxPassedOver = 32;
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

const std::string kMissing = "---";  // a value the unit did not give

class IntegralLayout {
 public:
  IntegralLayout(Core& core, ReportDraft& draft)
      : core_(core), s_(core.state), draft_(draft), pen_(draft.first()), progress_(core, true) {}

  bool draw(const ReportDate& date, UnitIdentity& identity) {
    int y = kTop;
    pen_.text(HX, y, 11, false, dateLine(date));
    y += 22;
    pen_.text(HX, y, 14, true, s_.profile.reportLines.empty() ? std::string() : s_.profile.reportLines.front().label);
    y += 28;
    progress_.at(appText(s_.shell.LangIndex, AppText::ReadingCounters));
    const VarRead id = read("P", "IDH");
    identity.known = id.answered;
    const int64_t whole = nearestOrZero(id.value);
    identity.code = whole & 0xFFFF;
    identity.serial = (whole >> 16) & 0xFFFFFF;
    const auto shown = [&](int64_t v) { return id.answered ? std::to_string(v) : kMissing; };
    pen_.text(HX, y, 12, false, labelled(s_, 116, shown(identity.code)));
    y += 24;
    pen_.text(HX, y, 12, false, labelled(s_, 117, shown(identity.serial)));
    y += 3 * 24;
    if (going()) counters(y);
    if (going()) powerLevels(y);
    if (going()) faultLog();
    if (core_.loop.quitting()) return false;
    drawFaultSummary(pen_, s_, tally_, y);
    return true;
  }

 private:
  // Reading goes on while the port is open, the user has not stopped it and the program is not ending.
  bool going() const { return readingStop(core_) == ReadingStop::None; }

  // A read the unit did not answer is named once in the log; one that stopped for another reason is not.
  VarRead noted(VarRead r, const std::string& name) {
    if (!r.answered && going()) progress_.log(appText(s_.shell.LangIndex, AppText::VariableNoAnswer, {name}));
    return r;
  }
  VarRead read(const std::string& group, const std::string& name) {
    return noted(ReadVarValue(core_, group, name), name);
  }
  VarRead readAt(const std::string& group, const std::string& name, int address) {
    return noted(ReadVarAt(core_, group, name, address), name + " " + std::to_string(address));
  }

  void line(int& y, const std::string& text) {
    pen_.text(PL + 20, y, 9, false, text);
    y += kLine;
  }

  void counters(int& y) {
    const int x = PL + 20;
    pen_.text(x, y, 9, true, translate(s_, 118));  // "Number of starts"
    y += 27;
    const std::pair<int, const char*> counts[] = {{119, "SCA"}, {120, "SCN"}, {121, "SCF"}, {126, "SCI"}, {127, "SCB"}};
    for (const auto& [row, name] : counts) {
      const VarRead r = read("M", name);
      if (!going()) return;
      line(y, labelled(s_, row, r.answered ? generalText(r.value, s_.shell.decimalSeparator) : kMissing));
    }
    for (const auto& [row, name] : {std::pair{129, "WTA"}, std::pair{133, "WTW"}}) {
      const VarRead r = read("M", name);
      if (!going()) return;
      line(y, labelled(s_, row, r.answered ? durationOf(s_, r.value) : kMissing));
    }
    y += kLine;
  }

  void powerLevel(int& y, int level) {
    const VarRead r = readAt("M", "WTS", level);
    if (!going()) return;
    y += 9;
    line(y, labelled(s_, kPowerRows[level], r.answered ? durationOf(s_, r.value) : kMissing));
  }

  // "Cyc" at address 3 holds the first power level in byte 2 and the last in byte 3; the count is cut to 9.
  // Without both answers only power 0 is listed.
  void powerLevels(int& y) {
    pen_.text(PL + 20, y, 9, true, translate(s_, 164));  // "work time on mode"
    y += kLine;
    powerLevel(y, 0);
    const VarRead first = going() ? readAt("P", "Cyc", 3) : VarRead{};
    const VarRead last = first.answered ? readAt("P", "Cyc", 3) : VarRead{};
    int levels = 0;
    if (first.answered && last.answered)
      levels = std::min<int>(
          (((nearestOrZero(last.value) >> 24) & 0xFF) - ((nearestOrZero(first.value) >> 16) & 0xFF)) & 0xFFFF,
          kMaxLevels);
    for (int k = 1; k <= levels && going(); ++k) powerLevel(y, k);
    y += 9;
  }

  // An entry read that gets no answer ends the log there, with what was read before it.
  bool readEntry(int address, BlackBoxEntry& entry) {
    progress_.at(appText(s_.shell.LangIndex, AppText::ReadingAddress, {std::to_string(address)}));
    entry = ReadBlackBoxEntry(core_, address);
    if (!entry.answered && going()) progress_.log(appTextWith(s_, AppText::EntryNoAnswer, address));
    return entry.answered;
  }

  // One fault record from its "CdF" entry at `address`: its lines, and the address after its last entry.
  // False when the log ends inside it (no answer, or the reading stopped).
  bool readRecord(const BlackBoxEntry& code, int& address, std::vector<std::string>& lines) {
    lines = {entryText(s_, *logEntryShow("CdF"), code)};
    address += 2;
    BlackBoxEntry entry;
    for (int i = 0; i < kEntriesPerRecord; ++i) {
      if (!readEntry(address, entry)) return false;
      const LogEntryShow* show = logEntryShow(entry.name);
      // A new record, or a name outside the table: the outer loop reads it again.
      if (entry.name == "CdF" || !show) return true;
      lines.push_back(entryText(s_, *show, entry));
      address += 2;
    }
    return true;
  }

  void faultLog() {
    FaultPages pages(draft_, core_, 3);
    BlackBoxEntry entry;
    int address = 0;
    int passedOver = 0;  // entries in a row that belong to no record
    while (readEntry(address, entry)) {
      if (entry.name != "CdF") {
        if (s_.link.LastVariableEndFlag) return;
        if (++passedOver >= kMaxPassedOver) {
          progress_.log(appText(s_.shell.LangIndex, AppText::NoEndMark,
                                {std::to_string(passedOver), std::to_string(address)}));
          return;
        }
        address += 2;
        continue;
      }
      passedOver = 0;
      std::vector<std::string> lines;
      const bool whole = readRecord(entry, address, lines);
      if (!pages.place(lines)) {
        progress_.log(appTextWith(s_, AppText::FaultPagesFull, page::kMaxFaultPages));
        return;
      }
      tally_.add(nearestOrZero(entry.value));
      if (!whole) return;
    }
  }

  Core& core_;
  const State& s_;
  ReportDraft& draft_;
  CanvasPen pen_;
  ReadingProgress progress_;
  FaultTally tally_;
};

}  // namespace

const LogEntryShow* logEntryShow(const std::string& name) {
  for (const LogEntryShow& e : kEntries)
    if (name == e.name) return &e;
  return nullptr;
}

bool drawIntegralReport(Core& core, const ReportDate& date, ReportDraft& draft, UnitIdentity& identity) {
  return IntegralLayout(core, draft).draw(date, identity);
}

}  // namespace varmex
