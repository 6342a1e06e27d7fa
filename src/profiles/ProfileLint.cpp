/*
 * Checks a profile text and describes it, both by scanning its records with every tag. Linter
 * checks each record's layout, then decodes it and checks its values, collecting problems tagged
 * with a byte position; a decoding failure becomes a problem at the record's first field. Sequence
 * references and step links gathered along the way are checked once all records are read, and the
 * problems are then sorted by position. Summary decodes the same records into per-section text and
 * lists the sections in a fixed order.
 */
#include "profiles/ProfileLint.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "i18n/Language.h"
#include "i18n/TranslationTable.h"
#include "profiles/FieldText.h"
#include "profiles/ProfileRecords.h"
#include "profiles/ProfileSurface.h"

namespace varmex {

namespace {

// pos is the byte offset in the profile text that orders the problems; text is the finished line.
struct Problem {
  size_t pos;
  std::string text;
};

// A place that names a sequence: the record, its 1-based field and the id it names.
struct SequenceUse {
  const ProfileRecord* record;
  int field;
  int32_t id;
};

// A step's own id and the id it hands on to, for the loop check.
struct StepLink {
  const ProfileRecord* record;
  int32_t id, next;
};

// Makes the record start and field end characters visible in messages as <VT> and <TAB>.
std::string shown(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == kRecordStart)
      out += "<VT>";
    else if (c == kFieldEnd)
      out += "<TAB>";
    else
      out += c;
  }
  return out;
}

class Linter {
 public:
  explicit Linter(const ProfileText& p) : p_(p) {}

  std::vector<std::string> run() {
    const auto records = scanRecords(p_, kAllProfileTags);
    if (records.empty()) problems_.push_back({0, p_.fileName + ":1: no records: a record starts with a VT character"});
    for (const ProfileRecord& r : records) {
      checkLayout(r);
      try {
        checkRecord(r);
      } catch (const ProfileError& e) {
        // A record without fields is placed at its own start.
        problems_.push_back({r.fields.empty() ? r.pos : r.fields.front().start, e.what()});
      }
    }
    checkSequences();
    // The sort is stable, so problems at one position keep the order in which they were found.
    std::stable_sort(problems_.begin(), problems_.end(),
                     [](const Problem& a, const Problem& b) { return a.pos < b.pos; });
    std::vector<std::string> lines;
    for (auto& pr : problems_) lines.push_back(std::move(pr.text));
    return lines;
  }

 private:
  void report(const ProfileRecord& r, int field, const std::string& message) {
    // Field numbers are 1-based; a field past the record's end, or field 0 (which wraps to the
    // largest size_t), falls back to the record's position.
    const size_t i = static_cast<size_t>(field - 1);
    problems_.push_back({i < r.fields.size() ? r.fields[i].start : r.pos, fieldPlace(p_, r, field) + ": " + message});
  }

  void checkLayout(const ProfileRecord& r) {
    for (size_t i = 0; i < r.fields.size(); ++i) {
      const ProfileField& f = r.fields[i];
      const int k = static_cast<int>(i + 1);
      // A VT inside a field means its TAB was missing and the next record was read into it.
      if (f.text.find(kRecordStart) != std::string::npos)
        report(r, k, "the field runs into the next record, a TAB is missing: '" + shown(f.text) + "'");
      if (f.lostLast) {
        report(r, k, "the file ends without the field's TAB, so its last character is lost: '" + shown(f.text) + "'");
      } else if (!f.closed) {
        report(r, k,
               "the file ends before this field; the record needs " + std::to_string(r.fields.size()) +
                   " fields, each ended by a TAB");
        // Only the first unclosed field is reported.
        return;
      }
    }
  }

  void checkRow(const ProfileRecord& r, int field, int32_t row) {
    // Valid rows run from 0 to kTranslationRows - 1; negative rows are reported too.
    if (row < 0 || row >= kTranslationRows)
      report(r, field, "text row " + std::to_string(row) + " is outside 0 to " + std::to_string(kTranslationRows - 1));
  }

  // A text holding the decimal number of a text row, as units, labels and choices do.
  void checkRowText(const ProfileRecord& r, int field, const std::string& text, const std::string& what) {
    int32_t row = 0;
    const NumberCheck c = parseWholeNumber(text, row);
    if (c == NumberCheck::Ok)
      checkRow(r, field, row);
    else
      report(r, field, what + " '" + text + "' is not a text row number");
  }

  // The first setting's command is compared with every received command; one that is not a number stops the
  // interpretation of every frame before its handlers run, so the live table would stay empty.
  void checkSettingsCommand(const ProfileRecord& r, const std::string& text) {
    const bool first = !settingSeen_;
    settingSeen_ = true;
    int32_t command = 0;
    // A later setting may leave its command empty; the first may not.
    if (text.empty() && !first) return;
    if (parseWholeNumber(text, command) != NumberCheck::Ok)
      report(r, 6,
             "settings command '" + text + "' is not a whole number" +
                 (first ? "; no received frame would reach the handlers" : ""));
  }

  // A number setting's range must be whole numbers its bytes can hold: the first setting is a word on most
  // units (one byte on types 6 and 10), every other setting one byte. A value beyond them would reach the unit
  // cut to its low bits. An empty end of the range is the bytes' own.
  void checkSettingRange(const ProfileRecord& r, int q, const std::string& minimum, const std::string& maximum) {
    // Setting 0 gets a two-byte range and the others one byte: for setting 1, a range of "" to
    // "300" reads as 0 to 300 and is reported at field 5.
    const int32_t top = q == 0 ? 65535 : 255;
    int32_t low = 0, high = top;
    const bool lowOk = minimum.empty() || parseWholeNumber(minimum, low) == NumberCheck::Ok;
    const bool highOk = maximum.empty() || parseWholeNumber(maximum, high) == NumberCheck::Ok;
    if (!lowOk) report(r, 4, "minimum '" + minimum + "' of a number setting is not a whole number");
    if (!highOk) report(r, 5, "maximum '" + maximum + "' of a number setting is not a whole number");
    // The range checks need both ends as numbers.
    if (!lowOk || !highOk) return;
    const std::string bytes =
        "setting " + std::to_string(q) + (q == 0 ? "'s two bytes" : "'s byte") + " (0 to " + std::to_string(top) + ")";
    const std::string range = "range " + std::to_string(low) + " to " + std::to_string(high);
    if (low > high) report(r, 5, range + " is empty");
    if (low < 0) report(r, 4, range + " does not fit " + bytes);
    if (high > top) report(r, 5, range + " does not fit " + bytes);
  }

  void checkRowList(const ProfileRecord& r, int field, const std::vector<std::string>& items, size_t from) {
    // Messages count items from 1, so when from is 1 the first item checked is called item 2.
    for (size_t i = from; i < items.size(); ++i) checkRowText(r, field, items[i], "item " + std::to_string(i + 1));
  }

  void checkRecord(const ProfileRecord& r) {
    switch (r.tag) {
      case '0': {
        const int32_t rate = decodeRate(p_, r);
        if (!isProfileRate(rate))
          report(r, 1, "rate " + std::to_string(rate) + " is not a standard rate; the port keeps its rate");
        break;
      }
      case '4': {
        const ColumnDef d = decodeColumn(p_, r);
        if (d.hasName) checkRow(r, 1, d.nameRow);
        if (d.headerRow) checkRow(r, 2, *d.headerRow);
        if (!d.unit.empty()) checkRowText(r, 3, d.unit, "unit");
        if (formulaKind(d.formula) == 7) checkRowList(r, 4, splitList(d.formula, ','), 1);
        break;
      }
      case '5': {
        const ButtonDef d = decodeButton(p_, r);
        // Skipped buttons are left out of the group choice as well as the checks.
        if (d.skipped) break;
        // groups_ carries state from button to button, so a group outside 1 to 3 joins an earlier
        // button's group when there is one.
        if (groups_.choose(d.group) < 0)
          report(r, 6,
                 "group " + std::to_string(d.group) + " is not 1 to 3 and no earlier button gives a group to join");
        if (d.captionRow) {
          checkRow(r, 1, *d.captionRow);
          // Only captioned buttons record their sequence use; -1 means no sequence.
          if (d.sequence != -1) uses_.push_back({&r, 5, d.sequence});
        }
        break;
      }
      case '6': {
        const ReportDef d = decodeReport(p_, r);
        // Only labels up to 999 are taken as text rows.
        if (d.label && *d.label <= 999) checkRow(r, 1, *d.label);
        break;
      }
      case '7': {
        const SequenceStep d = decodeStep(p_, r);
        if (d.bytes.empty()) report(r, 2, "the step has no bytes and is never sent");
        // Several steps may share an id; each adds its own link.
        defined_.insert(d.id);
        links_.push_back({&r, d.id, d.next});
        if (d.next > 0) uses_.push_back({&r, 6, d.next});
        break;
      }
      case '8': {
        const Handler d = decodeHandler(p_, r);
        if (d.patterns.empty()) report(r, 1, "the pattern is empty, so the handler never matches");
        // An empty second field means no action, so the handler needs a sequence to do anything.
        if (r.fields[1].text.empty()) {
          if (d.sequence <= 0) report(r, 2, "no action and no sequence: the handler does nothing");
        } else if (d.action < 1 || d.action > 8) {
          report(r, 2, "action " + std::to_string(d.action) + " is outside 1 to 8");
        }
        // Action 4's argument is one text row; action 8's is a list whose first item is skipped.
        if (d.action == 4) checkRowText(r, 3, d.argument, "argument");
        if (d.action == 8) checkRowList(r, 3, splitList(d.argument, ','), 1);
        if (d.sequence > 0) uses_.push_back({&r, 4, d.sequence});
        break;
      }
      case '9': {
        const FaultDef d = decodeFault(p_, r);
        if (d.textRow) checkRow(r, 2, *d.textRow);
        break;
      }
      case 'A': {
        const SettingDef d = decodeSetting(p_, r);
        checkRowText(r, 1, d.fields[0], "label");
        if (!d.fields[2].empty())
          checkRowList(r, 3, splitList(d.fields[2], ','), 0);
        else
          checkSettingRange(r, settings_, d.fields[3], d.fields[4]);
        checkSettingsCommand(r, d.fields[5]);
        // The count rises after the checks, so the first 'A' record is setting 0.
        ++settings_;
        break;
      }
      default:
        break;
    }
  }

  void checkSequences() {
    // A use of an undefined sequence is reported where it is used, once per use.
    for (const SequenceUse& u : uses_)
      if (!defined_.count(u.id)) report(*u.record, u.field, "sequence " + std::to_string(u.id) + " is never defined");
    // The step graph: each id maps to every id its steps hand on to.
    std::map<int32_t, std::set<int32_t>> next;
    for (const StepLink& l : links_)
      if (l.next > 0) next[l.id].insert(l.next);
    for (const StepLink& l : links_) {
      if (l.next <= 0) continue;
      std::vector<int32_t> path{l.id};
      std::set<int32_t> seen;
      // Searches from the step's next id back to its own id. With steps 1 -> 2 and 2 -> 1, link 1
      // gives the path 1 -> 2 -> 1 and link 2 gives 2 -> 1 -> 2, so every link on a loop is
      // reported.
      if (leadsTo(next, l.next, l.id, path, seen))
        report(*l.record, 6, "sequence " + std::to_string(l.id) + " leads back to itself: " + pathText(path));
    }
  }

  // True when `to` is reached from `from`; `path` then holds the ids on the way.
  static bool leadsTo(const std::map<int32_t, std::set<int32_t>>& next, int32_t from, int32_t to,
                      std::vector<int32_t>& path, std::set<int32_t>& seen) {
    path.push_back(from);
    if (from == to) return true;
    // Each id is expanded at most once per search, so a loop that does not pass through `to`
    // cannot recurse forever.
    if (seen.insert(from).second) {
      const auto it = next.find(from);
      if (it != next.end())
        for (int32_t n : it->second)
          if (leadsTo(next, n, to, path, seen)) return true;
    }
    // A dead end is taken off the path, leaving only the ids that reach `to`.
    path.pop_back();
    return false;
  }

  static std::string pathText(const std::vector<int32_t>& path) {
    std::string out;
    for (size_t i = 0; i < path.size(); ++i) {
      if (i) out += " -> ";
      out += std::to_string(path[i]);
    }
    return out;
  }

  const ProfileText& p_;
  std::vector<Problem> problems_;
  bool settingSeen_ = false;  // only the first setting's command is used
  int settings_ = 0;          // 'A' records so far: the next one's setting index
  ButtonGroupChooser groups_;
  std::set<int32_t> defined_;
  std::vector<SequenceUse> uses_;
  std::vector<StepLink> links_;
};

std::string quoted(const std::string& s) {
  std::string out(1, '"');
  out += shown(s);
  out += '"';
  return out;
}

// Shows a row with its text in language 0.
std::string rowText(int32_t row) { return std::to_string(row) + " " + quoted(translateIn(0, row)); }

std::string listText(const std::vector<int32_t>& v) {
  std::string out;
  for (size_t i = 0; i < v.size(); ++i) {
    if (i) out += ',';
    out += std::to_string(v[i]);
  }
  return out.empty() ? "-" : out;
}

class Summary {
 public:
  explicit Summary(const ProfileText& p) : p_(p) {}

  // Collects each record's line into its section's stream, then writes the file name and the
  // sections in a fixed order; a section without records is left out.
  std::string run() {
    for (const ProfileRecord& r : scanRecords(p_, kAllProfileTags)) {
      try {
        add(r);
      } catch (const ProfileError&) {
        // An undecodable record still gets a line in its section, under its ordinal.
        section(sectionOf(r.tag)) << "  record " << r.ordinal << ": not usable, see the problems listed below\n";
      }
    }
    std::ostringstream out;
    out << p_.fileName << "\n";
    // The map orders names alphabetically, so this list gives the printed order.
    for (const char* name :
         {"line", "columns", "buttons", "sequences", "handlers", "faults", "settings", "report lines"}) {
      const auto it = sections_.find(name);
      if (it != sections_.end()) out << name << ":\n" << it->second.str();
    }
    return out.str();
  }

 private:
  std::ostringstream& section(const std::string& name) { return sections_[name]; }

  // '0', '2', 'V' and every unlisted tag map to "line".
  static const char* sectionOf(char tag) {
    switch (tag) {
      case '4':
        return "columns";
      case '5':
        return "buttons";
      case '6':
        return "report lines";
      case '7':
        return "sequences";
      case '8':
        return "handlers";
      case '9':
        return "faults";
      case 'A':
        return "settings";
      default:
        return "line";
    }
  }

  void add(const ProfileRecord& r) {
    switch (r.tag) {
      case '0': {
        const int32_t rate = decodeRate(p_, r);
        // A rate that is not standard is marked ignored, as the linter's message says the port
        // keeps its rate.
        section("line") << "  rate " << rate << (isProfileRate(rate) ? "" : " (not standard: ignored)") << "\n";
        break;
      }
      case '2':
        section("line") << "  compatible version " << quoted(r.fields[0].text) << "\n";
        break;
      case 'V':
        section("line") << "  profile version " << quoted(r.fields[0].text) << "\n";
        break;
      case '4': {
        const ColumnDef d = decodeColumn(p_, r);
        // Columns are numbered from 1.
        section("columns") << "  " << ++columns_ << ": name " << (d.hasName ? rowText(d.nameRow) : "-") << ", header "
                           << (d.headerRow ? rowText(*d.headerRow) : "-") << ", unit " << quoted(d.unit) << ", formula "
                           << quoted(d.formula) << "\n";
        break;
      }
      case '5':
        addButton(r);
        break;
      case '6': {
        const ReportDef d = decodeReport(p_, r);
        section("report lines") << "  label " << quoted(reportLabel(0, d.label)) << ", format " << quoted(d.format)
                                << ", formula " << quoted(d.formula) << ", code " << quoted(d.code) << "\n";
        break;
      }
      case '7': {
        const SequenceStep d = decodeStep(p_, r);
        section("sequences") << "  sequence " << d.id << ": bytes " << (d.bytes.empty() ? "-" : toHex(d.bytes))
                             << ", mark " << d.sendMark
                             << (d.sendMark > 256 && !d.bytes.empty() ? " (sent)" : " (not sent)") << ", then "
                             << (d.next > 0 ? "sequence " + std::to_string(d.next) : "-") << "\n";
        break;
      }
      case '8': {
        const Handler d = decodeHandler(p_, r);
        section("handlers") << "  pattern " << listText(d.patterns) << ": action " << d.action << ", argument "
                            << quoted(d.argument) << ", then "
                            << (d.sequence > 0 ? "sequence " + std::to_string(d.sequence) : "-") << "\n";
        break;
      }
      case '9': {
        const FaultDef d = decodeFault(p_, r);
        section("faults") << "  " << d.code << ": " << (d.textRow ? rowText(*d.textRow) : "-") << "\n";
        break;
      }
      case 'A': {
        const SettingDef d = decodeSetting(p_, r);
        section("settings") << "  label " << quoted(d.fields[0]) << ", formula " << quoted(d.fields[1]) << ", choices "
                            << quoted(d.fields[2]) << ", range " << quoted(d.fields[3]) << " to " << quoted(d.fields[4])
                            << ", command " << quoted(d.fields[5]) << "\n";
        break;
      }
      default:
        break;
    }
  }

  void addButton(const ProfileRecord& r) {
    static const char* const kGroups[] = {"Diagnostics", "Control", "Malfunctions"};
    const ButtonDef d = decodeButton(p_, r);
    auto& out = section("buttons");
    if (d.skipped) {
      out << "  (skipped)\n";
      return;
    }
    // This is its own chooser, fed the same buttons in the same order as the linter's, so both
    // assign the same groups.
    const int group = groups_.choose(d.group);
    const std::string where = group < 0 ? "no group to join (the load stops here)" : kGroups[group];
    // A button without a caption is a separator and takes no number.
    if (!d.captionRow) {
      out << "  -: separator in " << where << "\n";
      return;
    }
    // Buttons are numbered from 0, counting only captioned ones.
    out << "  " << buttons_++ << ": " << rowText(*d.captionRow) << " in " << where << ", command " << d.command
        << ", payload " << (d.payload.empty() ? "-" : toHex(d.payload)) << ", then "
        << (d.sequence != -1 ? "sequence " + std::to_string(d.sequence) : "-") << (d.hasHint ? ", hint" : "") << "\n";
  }

  const ProfileText& p_;
  std::map<std::string, std::ostringstream> sections_;
  ButtonGroupChooser groups_;
  int columns_ = 0, buttons_ = 0;
};

}  // namespace

// Each call builds a fresh Linter, so no state carries over between profiles.
std::vector<std::string> lintProfile(const ProfileText& profile) { return Linter(profile).run(); }

std::string profileSummary(const ProfileText& profile) { return Summary(profile).run(); }

}  // namespace varmex
