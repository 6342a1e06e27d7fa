// varmex-tool report: a command-frame unit's operation report from stored answers, with no port and no window.
#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <memory>
#include <optional>

#include "control/Program.h"
#include "core/FakePort.h"
#include "core/LocalTime.h"
#include "core/TextCodec.h"
#include "core/VirtualEventLoop.h"
#include "link/CommandNumbers.h"
#include "link/FrameAssembler.h"
#include "link/FrameCodec.h"
#include "profiles/ProfileRecords.h"
#include "profiles/ProfileSurface.h"
#include "render/ReportOutput.h"
#include "render/ReportPainter.h"
#include "reports/CreateReport.h"
#include "reports/DrawListText.h"
#include "reports/ReportFiles.h"
#include "tool/Commands.h"

namespace varmex::tool {

namespace {

struct ReportOptions {
  std::string profile;
  std::optional<Bytes> memory;
  std::vector<Bytes> records;
  std::vector<int> version;
  std::array<int, 5> identity{};
  int language = 0;
  std::optional<ReportDate> date;
  enum class Output { None, List, Jpeg, Pdf } output = Output::None;
  std::string target;
};

// The longest payload of a frame the assembler takes whole: 256 bytes less start, sender, length, command and
// CRC.
constexpr size_t kMaxRecordPayload = FrameAssembler::kWindow - 7;

// A file the tool cannot use: one line naming it, exit code 2.
struct FileError {
  std::string message;
};

Bytes hexBytes(const std::string& option, const std::string& text) {
  Bytes bytes;
  if (!parseHex(text, bytes)) throw UsageError{option + ": '" + text + "' is not hexadecimal bytes"};
  return bytes;
}

std::vector<int> parseVersion(const std::string& text) {
  std::vector<int> v;
  size_t start = 0;
  for (;;) {
    const size_t dot = text.find('.', start);
    const std::string part = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    const long long n =
        part.empty() || part.find_first_not_of("0123456789") != std::string::npos ? -1 : std::atoll(part.c_str());
    if (n < 0 || n > 65535) throw UsageError{"--version: '" + text + "' is not A.B.C.D"};
    v.push_back(static_cast<int>(n));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  if (v.size() != 4) throw UsageError{"--version: '" + text + "' is not A.B.C.D"};
  return v;
}

// Gregorian rule: 2000 and 2024 are leap years, 1900 is not.
bool leapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// "YYYY-MM-DD HH:MM", every place a digit, and a day and a time that exist.
ReportDate parseDate(const std::string& text) {
  const UsageError bad{"--date: '" + text + "' is not 'YYYY-MM-DD HH:MM' (a day that exists, 00:00 to 23:59)"};
  static const std::string shape = "dddd-dd-dd dd:dd";
  // The shape check runs first, so stoi sees only digits and cannot throw. For example,
  // "2024-02-29 23:59" passes because 2024 is a leap year, while "2023-02-29 10:00" fails the day
  // check.
  if (text.size() != shape.size()) throw bad;
  for (size_t i = 0; i < shape.size(); ++i)
    if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != shape[i]) throw bad;
  const auto number = [&](size_t at, size_t digits) { return std::stoi(text.substr(at, digits)); };
  const int year = number(0, 4), month = number(5, 2), day = number(8, 2), hour = number(11, 2),
            minute = number(14, 2);
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) throw bad;
  const int days = kDays[month - 1] + (month == 2 && leapYear(year) ? 1 : 0);
  if (day < 1 || day > days || hour > 23 || minute > 59) throw bad;
  return {text.substr(0, 10), hour, minute};
}

ReportDate now() {
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  const std::tm local = localTime(t);
  char date[16];
  std::strftime(date, sizeof date, "%Y-%m-%d", &local);
  return {date, local.tm_hour, local.tm_min};
}

int languageIndex(const std::string& text) {
  const std::pair<const char*, int> known[] = {{"en", 0}, {"ru", 1}, {"de", 2}, {"ja", 6}};
  for (const auto& [name, index] : known)
    if (text == name) return index;
  throw UsageError{"--lang must be one of en, ru, de, ja, not " + text};
}

void setOutput(ReportOptions& o, ReportOptions::Output output, const std::string& target) {
  // A second output option of any kind, even a repeat of the same one, is a usage error.
  if (o.output != ReportOptions::Output::None) throw UsageError{"give one of --list, --jpeg and --pdf"};
  o.output = output;
  o.target = target;
}

ReportOptions parse(const Args& args) {
  ReportOptions o;
  bool versionGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // --list is the only option without a value, so it is handled before the "--" and value
    // checks.
    if (a == "--list") {
      setOutput(o, ReportOptions::Output::List, "");
      continue;
    }
    // The report takes no positional arguments, so anything not starting with "--" is rejected.
    if (a.rfind("--", 0) != 0) throw UsageError{"unexpected argument '" + a + "'"};
    static const char* const kValued[] = {"--profile",  "--memory", "--memory-file", "--record", "--version",
                                          "--identity", "--lang",   "--date",        "--jpeg",   "--pdf"};
    if (std::find(std::begin(kValued), std::end(kValued), a) == std::end(kValued))
      throw UsageError{"unknown option '" + a + "'"};
    if (i + 1 >= args.size()) throw UsageError{a + " needs a value"};
    // The value is the next argument taken as it stands, even when it starts with "--".
    const std::string& v = args[++i];
    if (a == "--profile") {
      o.profile = v;
    } else if (a == "--memory" || a == "--memory-file") {
      if (o.memory) throw UsageError{"give the memory once, with --memory or --memory-file"};
      if (a == "--memory") {
        o.memory = hexBytes(a, v);
      } else {
        std::string bytes;
        // Throwing FileError rather than UsageError makes reportCommand print just this line and
        // return 2.
        if (!readFileBytes(v, bytes)) throw FileError{v + ": cannot read the file"};
        o.memory = Bytes(bytes.begin(), bytes.end());
      }
    } else if (a == "--record") {
      o.records.push_back(hexBytes(a, v));
      // The record goes back as the payload of a frame of at most 256 bytes.
      if (o.records.back().size() > kMaxRecordPayload)
        throw UsageError{"--record: " + std::to_string(o.records.back().size()) +
                         " bytes; a fault-record answer carries at most " + std::to_string(kMaxRecordPayload) +
                         " bytes of payload"};
    } else if (a == "--version") {
      o.version = parseVersion(v);
      versionGiven = true;
    } else if (a == "--identity") {
      const Bytes id = hexBytes(a, v);
      if (id.size() != 5) throw UsageError{"--identity: give 5 bytes (code, then serial number)"};
      // The five bytes are copied into identity in the order given.
      std::copy(id.begin(), id.end(), o.identity.begin());
    } else if (a == "--lang") {
      o.language = languageIndex(v);
    } else if (a == "--date") {
      o.date = parseDate(v);
    } else if (a == "--jpeg") {
      setOutput(o, ReportOptions::Output::Jpeg, v);
    } else if (a == "--pdf") {
      setOutput(o, ReportOptions::Output::Pdf, v);
    }
  }
  if (o.profile.empty()) throw UsageError{"--profile FILE is required"};
  if (!o.memory) throw UsageError{"--memory HEX or --memory-file FILE is required"};
  if (o.output == ReportOptions::Output::None) throw UsageError{"give one of --list, --jpeg BASE and --pdf FILE"};
  // Without --version, the version is still a full four-part value rather than an empty vector.
  if (!versionGiven) o.version = {0, 0, 0, 0};
  return o;
}

// Reads the profile and turns each record tagged '6' into a report line, with its label in the
// chosen language. Records with other tags are skipped. A ProfileError becomes a FileError, so the
// tool prints one line and exits 2.
std::vector<ReportLine> reportLines(const std::string& path, int language) {
  ProfileText profile;
  if (!readProfileFile(path, profile)) throw FileError{path + ": cannot read the file"};
  std::vector<ReportLine> lines;
  try {
    for (const ProfileRecord& r : scanRecords(profile, SurfaceBuilder::kTags)) {
      if (r.tag != '6') continue;
      const ReportDef d = decodeReport(profile, r);
      lines.push_back({reportLabel(language, d.label), d.format, d.formula, d.code});
    }
  } catch (const ProfileError& e) {
    throw FileError{e.what()};
  }
  return lines;
}

// Qt Gui for the report's font, the pictures and the PDF, made when first needed; offscreen when there is no
// display to use.
class GuiOnDemand {
 public:
  // Creates the QGuiApplication at most once; later calls return at once.
  void need() {
    if (app_) return;
    // When none of QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY is set, the offscreen platform
    // lets Qt Gui start without a display. A platform the user has set is left as it is.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
    // These are static because QGuiApplication keeps references to argc and argv, and the
    // application outlives this call inside app_.
    static int argc = 1;
    static char name[] = "varmex-tool";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QGuiApplication>(argc, argv);
  }

 private:
  std::unique_ptr<QGuiApplication> app_;
};

// Dates the report, measures its texts in the report's font (so the list and the pictures agree), and keeps
// the log without time stamps.
struct ToolView : View {
  ReportDate date;
  GuiOnDemand* gui = nullptr;
  // An empty time text keeps the log lines free of time stamps.
  std::string timeText() override { return ""; }
  ReportDate reportDate() override { return date; }
  int reportTextWidth(const std::string& text, int size, bool bold) override {
    // Qt Gui is created before the first measurement, so listing, pictures and PDF all measure
    // with the same font code.
    gui->need();
    return varmex::reportTextWidth(QString::fromStdString(text), size, bold);
  }
};

// The unit on the far end: each fault-record request gets the next stored record as its answer.
class StoredAnswers {
 public:
  StoredAnswers(FakePort& port, VirtualEventLoop& loop, std::vector<Bytes> records)
      : port_(port), loop_(loop), records_(std::move(records)) {
    // Takes over the port's onWrite, so every frame the program writes reaches heard.
    port_.onWrite = [this](const Bytes& frame) { heard(frame); };
  }

 private:
  void heard(const Bytes& frame) {
    // Only frames longer than 5 bytes with 0 at byte 3 and FaultRecord at byte 4 are answered;
    // every other frame is ignored.
    const bool recordRequest = frame.size() > 5 && frame[3] == 0 && frame[4] == Cmd::FaultRecord;
    // Once the stored records run out, later requests get no answer, as the help describes.
    if (!recordRequest || next_ >= records_.size()) return;
    const Bytes answer = buildCommandFrame(0x04, Cmd::FaultRecord, records_[next_++]);
    // The answer is delivered through the virtual loop after kAnswerDelayMs, not from inside the
    // write call.
    loop_.schedule(kAnswerDelayMs, [this, answer] { port_.receive(answer); });
  }

  static constexpr int kAnswerDelayMs = 20;
  FakePort& port_;
  VirtualEventLoop& loop_;
  std::vector<Bytes> records_;
  // The index of the next stored record to send; it only increases.
  size_t next_ = 0;
};

// --list needs no Qt Gui; the PDF and picture outputs create it first. A failed write prints the
// error and returns 2, the help's code for a file that cannot be written.
int writeOutput(const ReportOptions& o, const ReportDocument& report, GuiOnDemand& gui) {
  if (o.output == ReportOptions::Output::List) {
    std::cout << drawListText(report);
    return 0;
  }
  gui.need();
  std::string error;
  bool written = false;
  if (o.output == ReportOptions::Output::Pdf) {
    written = saveReportPdf(report, o.target, {}, error);
  } else {
    // A report with entry fields gets one name from the target (BASE.jpeg in the help). A paged
    // report gets one name per page (BASE_1.jpeg, BASE_2.jpeg, ...).
    const auto names = report.entryFields.empty() ? pagedPictureNames(o.target, static_cast<int>(report.pages.size()))
                                                  : std::vector<std::string>{singlePictureName(o.target)};
    written = saveReportPictures(report, names, {}, error);
  }
  if (written) return 0;
  std::cerr << error << "\n";
  return 2;
}

}  // namespace

const CommandHelp& reportHelp() {
  static const CommandHelp help{
      "report",
      "make a unit's operation report from stored answers",
      {"report --profile FILE (--memory HEX | --memory-file FILE) OUTPUT [OPTION]..."},
      "Makes the operation report of a unit that speaks command frames from its stored answers, with no port and "
      "no window, as the program makes it after reading the black box. Qt Gui draws the pictures and the PDF; "
      "without a display it uses the offscreen platform. The black box is given as the program stores it: for "
      "the statistics black box 00 00 AA 2A followed by the entries of the statistics answer, for a memory black "
      "box the memory from address 0. The report's requests for fault records get the --record answers in order; "
      "the ones after the last go unanswered.\n\n"
      "--list prints the drawing operations, one per line in drawing order, in pixels of their canvas: page N (0 "
      "the first page's canvas, then the fault pages), text X Y SIZE bold|regular TEXT, box X1 Y1 X2 Y2 (white, "
      "1-pixel black border), fill X1 Y1 X2 Y2 RRGGBB, image NAME X Y.",
      {{"OUTPUT", "one of --list, --jpeg BASE and --pdf FILE"}},
      {{"--profile FILE", "the unit's profile file; its report lines (records 6) make a memory report"},
       {"--memory HEX", "the black box as hexadecimal bytes"},
       {"--memory-file FILE", "the black box as the bytes of a file"},
       {"--record HEX", "one fault-record answer's payload, from its sub-command byte (byte 3) on, at most 249 "
                        "bytes (what a frame carries); repeat it for each record"},
       {"--version A.B.C.D", "the product version the unit would answer (default 0.0.0.0)"},
       {"--identity HEX", "the unit's code and serial number, 5 bytes (default zeros)"},
       {"--lang LANG", "the report's language: en, ru, de or ja (default en)"},
       {"--date 'YYYY-MM-DD HH:MM'", "the date and time printed on the report, a day that exists and a time "
                                     "from 00:00 to 23:59 (default: now); the window prints its date the same way"},
       {"--list", "print the drawing operations (see above)"},
       {"--jpeg BASE", "write the pictures the report window's save button writes: BASE_1.jpeg, BASE_2.jpeg, ... "
                       "for a paged report, BASE.jpeg for one with entry fields"},
       {"--pdf FILE", "write the report as one A4 PDF"}},
      "0 with a report, 1 when there is no report for the black box's kind (the log's lines go to standard "
      "error), 2 on bad arguments or a file that cannot be read or written.",
      {{"report --profile Profiles/Calda-6.pfl --memory-file memory.bin --pdf report.pdf", ""}}};
  return help;
}

// report --profile FILE (--memory HEX | --memory-file FILE) [--record HEX]... [--version A.B.C.D]
//        [--identity HEX] [--lang en|ru|de|ja] [--date 'YYYY-MM-DD HH:MM'] (--list | --jpeg BASE | --pdf FILE)
// 0: the report was made; 1: no report for this kind (the log says why, on standard error); 2: bad arguments
// or a file that cannot be read or written.
int reportCommand(const Args& args) {
  try {
    // Parsing happens inside the try block, so an unreadable --memory-file gives 2 here, while
    // UsageError passes out to the caller.
    const ReportOptions o = parse(args);
    GuiOnDemand gui;
    FakePort port;
    port.Open();
    VirtualEventLoop loop;
    ToolView view;
    view.gui = &gui;
    // The date is fixed once before the report is made, so every page shows the same date and
    // time.
    view.date = o.date ? *o.date : now();
    Program program(port, loop, view, "");
    for (auto* timer : {&program.core.timers.Timer3, &program.core.timers.Timer8, &program.core.timers.TimerReport})
      (*timer)->stop();
    // The state that CreateReport reads is filled in first: language, version, identity, the black
    // box memory and the report lines.
    State& s = program.state();
    s.shell.LangIndex = o.language;
    s.device.DeviceVersion = o.version;
    s.device.IdentityBytes = o.identity;
    s.device.MemoryImage = *o.memory;
    s.profile.reportLines = reportLines(o.profile, o.language);
    // Created before CreateReport so that the fault-record requests the report writes to the port
    // are answered from the stored records.
    const StoredAnswers unit(port, loop, o.records);

    const auto report = CreateReport(program.core, program.MathParser);
    if (!report) {
      // Without a report, the log lines say why. Each line is printed with its leading spaces
      // removed.
      for (const std::string& line : s.shell.Memo2) std::cerr << line.substr(line.find_first_not_of(' ')) << "\n";
      return 1;
    }
    // writeOutput returns 0 when the output was written and 2 when it was not.
    return writeOutput(o, *report, gui);
  } catch (const FileError& e) {
    std::cerr << e.message << "\n";
    return 2;
  }
}

}  // namespace varmex::tool
