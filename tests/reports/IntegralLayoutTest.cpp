// The integral report: every value read through variable frames, the fault log as a chain of entries.
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "reports/CreateReport.h"

namespace varmex::test {
namespace {

using Lines = std::vector<std::string>;

// The first byte is the lowest: bytes(0, 0, 3, 5) is 0x05030000.
uint32_t bytes(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
  return b0 | b1 << 8 | b2 << 16 | static_cast<uint32_t>(b3) << 24;
}

// The six entries decode as follows. WTA's 7265 s is 2 h with 65 s left, shown as 2h.1m.; VHt's
// float bits mean 12.25, and TC1's 0xFFF6 is read as int16.
std::vector<LogEntry> faultRecord(uint32_t code) {
  return {{"CdF", 5, code},
          {"WTA", 5, 7265},
          {"Stg", 1, '3'},
          {"Phs", 1, 5},
          {"VHt", 7, 0x41440000 /* 12.25 */},
          {"TC1", 4, 0xFFF6 /* -10 as int16 */}};
}

// Worked values: WTA's 412345 s is 114 h with 1945 s left, shown as 114h.32m., and WTW's 53210 s
// is 14 h with 2810 s left, shown as 14h.46m. Minutes are cut, not rounded.
struct IntegralLayoutTest : ReportFixture {
  IntegralLayoutTest() {
    s.link.IntegralMode = true;
    reportLine("Integral report", "0");
    variables = {{"IDH", {5, 1193046}}, {"SCA", {5, 137}}, {"SCN", {5, 129}},    {"SCF", {5, 8}},
                 {"SCI", {5, 5}},       {"SCB", {5, 2}},   {"WTA", {5, 412345}}, {"WTW", {5, 53210}}};
    // Power level k answers k hours and one minute at address k: WTS 2 is 7260, shown as 2h.1m.
    for (int k = 0; k <= 9; ++k) addressed[{"WTS", k}] = 3600 * k + 60;
    cycles(0, 2);
  }
  // Cyc at address 3 carries the first level in byte 2 and the last in byte 3.
  void cycles(uint8_t first, uint8_t last) { addressed[{"Cyc", 3}] = bytes(0, 0, first, last); }
  // The log is one faultRecord for each code in order, followed by the tail. The default tail is a
  // lone entry with the end flag set.
  void faults(std::initializer_list<uint32_t> codes, std::vector<LogEntry> tail = {{"End", 0, 0, true}}) {
    log.clear();
    for (uint32_t c : codes)
      for (const LogEntry& e : faultRecord(c)) log.push_back(e);
    log.insert(log.end(), tail.begin(), tail.end());
  }
  // A null report fails the expectation here but is still returned, so each test's ASSERT stops
  // it.
  std::shared_ptr<ReportDocument> report() {
    auto r = CreateReportIntegral(core);
    EXPECT_TRUE(r);
    return r;
  }
  // The result is the lines strictly after the first `from`, up to the first `to` after it, or to
  // the end when there is no `to`. It is empty when `from` is absent; a `to` of "" runs to the end
  // of the page.
  static Lines between(const Lines& t, const std::string& from, const std::string& to) {
    const auto a = std::find(t.begin(), t.end(), from);
    const auto b = std::find(a, t.end(), to);
    return a == t.end() ? Lines{} : Lines(a + 1, b);
  }
  // The record lines of every fault page, in order.
  static Lines faultLines(const ReportDocument& r) {
    Lines out;
    // Canvas 0 is the first page. Keeping only lines with ": " drops the headings such as "Faults,
    // page 2".
    for (size_t c = 1; c < r.canvases.size(); ++c)
      for (const std::string& t : texts(r, c))
        if (t.find(": ") != std::string::npos) out.push_back(t);
    return out;
  }
};

TEST_F(IntegralLayoutTest, FirstPageShowsIdentityCountersAndPowerLevels) {
  // The codes 5, 7, 5 sum up in order of first appearance: 5 repeated twice, then 7 once.
  faults({5, 7, 5});
  const auto r = report();
  ASSERT_TRUE(r);
  EXPECT_EQ(ops(*r, 0), (Lines{
                            "fill 0 0 1920 1080 FFFFFF",
                            "box 628 60 1293 1940",
                            "image logo 658 80",
                            "text 806 80 11 regular 17.05.2024    9:05",
                            "text 806 102 14 bold Integral report",
                            "text 806 130 12 regular code: 13398",  // IDH 0x123456: code 0x3456, series 0x12
                            "text 806 154 12 regular series: 18",
                            "text 648 226 9 bold Number of starts",
                            "text 648 253 9 regular in all: 137",
                            "text 648 271 9 regular without faults: 129",
                            "text 648 289 9 regular with faults: 8",
                            "text 648 307 9 regular no ignition: 5",
                            "text 648 325 9 regular break power supply: 2",
                            "text 648 343 9 regular total work time: 114h.32m.",
                            "text 648 361 9 regular wait mode: 14h.46m.",
                            "text 648 397 9 bold work time on mode",
                            "text 648 424 9 regular on power 0: 0h.1m.",
                            "text 648 451 9 regular on power 1: 1h.1m.",
                            "text 648 478 9 regular on power 2: 2h.1m.",
                            "text 648 505 9 bold Faults",
                            "text 648 532 9 regular fault code: 5",
                            "text 648 550 9 regular repetition number: 2",
                            "text 648 577 9 regular fault code: 7",
                            "text 648 595 9 regular repetition number: 1",
                        }));
  EXPECT_EQ(r->title, "Report \u2014 code 13398, series 18");
  // The count is the first page plus one fault page.
  EXPECT_EQ(r->pages.size(), 2u);
}

// The lines under the heading number last minus first plus one: 0..4 gives power 0 to 4. They stop
// at ten, and a first above the last (5, 2) gets those ten too.
TEST_F(IntegralLayoutTest, TheCycleBytesGiveTheNumberOfPowerLevelsUpToNine) {
  const struct {
    uint8_t first, last;
    int levels;
  } cases[] = {{3, 3, 0}, {0, 4, 4}, {0, 9, 9}, {0, 20, 9}, {5, 2, 9}};
  // Only the end entry is left, so no fault lines follow the heading.
  faults({});
  for (const auto& c : cases) {
    cycles(c.first, c.last);
    const auto r = report();
    ASSERT_TRUE(r);
    const Lines power = between(texts(*r, 0), "work time on mode", "Faults");
    EXPECT_EQ(power.size(), 1u + c.levels) << int(c.first) << ".." << int(c.last);
  }
}

// The type decodes each value: 0xFFFFFFFE as type 6 is -2, 3599 s cuts to 0h.59m., and 12.25 shows
// with one decimal as 12.3. TSt's 0x1234 shows plain as 4660 despite its label. TS2 has no label,
// so it is shown by its name.
TEST_F(IntegralLayoutTest, EntriesAreShownByTheirKind) {
  faults({}, {{"CdF", 6, 0xFFFFFFFE},
              {"WTA", 5, 3599},
              {"Stg", 1, 'W'},
              {"Phs", 2, 0xFF},
              {"TSt", 3, 0x1234},
              {"TPh", 6, 90},
              {"VHt", 7, 0x41440000},
              {"TCp", 4, 0x8000},
              {"TS2", 1, 200},
              {"End", 0, 0, true}});
  const auto r = report();
  ASSERT_TRUE(r);
  EXPECT_EQ(faultLines(*r), (Lines{"fault code: -2", "total work time, sec: 0h.59m.", "stage: W", "mode: -1",
                                   "stage work time, sec: 4660", "mode work time, sec: 90", "voltage, V: 12.3",
                                   "board temperature, C: -32768", "TS2: 200"}));
}

// Canvases are the first page and two fault pages, and the fourth record opens the second.
TEST_F(IntegralLayoutTest, FourRecordsTakeTwoPages) {
  faults({1, 2, 3, 4});
  const auto r = report();
  ASSERT_TRUE(r);
  ASSERT_EQ(r->canvases.size(), 3u);
  EXPECT_EQ(texts(*r, 2).front(), "Faults, page 2");
  EXPECT_EQ(texts(*r, 2).at(2), "fault code: 4");
  EXPECT_EQ(r->pages.size(), 3u) << "PageCount + 2, PageCount being 1";
}

// A fault code is followed by 22 TC1 entries. TC1: 0 to 20 are shown, the last is not, and fault
// code 2 still starts a record of its own.
TEST_F(IntegralLayoutTest, TheTwentySecondEntryOfARecordIsPassedOverByTheOuterLoop) {
  std::vector<LogEntry> longRecord{{"CdF", 5, 1}};
  for (int i = 0; i < 22; ++i) longRecord.push_back({"TC1", 1, static_cast<uint32_t>(i)});
  longRecord.push_back({"CdF", 5, 2});
  longRecord.push_back({"End", 0, 0, true});
  faults({}, longRecord);
  const auto r = report();
  ASSERT_TRUE(r);
  const Lines lines = faultLines(*r);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "fault code: 1"), 1);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("TC1", 0) == 0; }), 21);
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "TC1: 21"), lines.end()) << "the 22nd entry is not shown";
  EXPECT_NE(std::find(lines.begin(), lines.end(), "fault code: 2"), lines.end());
}

TEST_F(IntegralLayoutTest, TheEndFlagEndsTheLogOnlyOnAnEntryThatIsNoFaultCode) {
  // On a fault code the flag is passed over; on the record's next entry, outside the table, it ends the log.
  faults({}, {{"CdF", 5, 1, true}, {"Zzz", 5, 0, true}, {"CdF", 5, 2}, {"End", 0, 0, true}});
  auto r = report();
  ASSERT_TRUE(r);
  EXPECT_EQ(faultLines(*r), (Lines{"fault code: 1"}));
  // Without the flag, an entry outside the table is passed over.
  faults({}, {{"CdF", 5, 1}, {"Zzz", 5, 0}, {"CdF", 5, 2}, {"End", 0, 0, true}});
  r = report();
  ASSERT_TRUE(r);
  EXPECT_EQ(faultLines(*r), (Lines{"fault code: 1", "fault code: 2"}));
}

TEST_F(IntegralLayoutTest, AUnitThatStopsAnsweringEndsTheLogWithWhatWasRead) {
  faults({1, 2, 3});
  // Six entries of two words each put record 2 at address 12. The value 16 is its third entry, so
  // only its fault code and work time are read.
  logAnsweredUpTo = 2 * 6 + 4;  // the third entry of the second record
  const auto r = report();
  ASSERT_TRUE(r);
  const Lines lines = faultLines(*r);
  EXPECT_EQ(lines, (Lines{"fault code: 1", "total work time, sec: 2h.1m.", "stage: 3", "mode: 5", "voltage, V: 12.3",
                          "TC1: -10", "fault code: 2", "total work time, sec: 2h.1m."}));
  const Lines m = memo();
  ASSERT_GE(m.size(), 3u);
  EXPECT_EQ(m[0], "Black box reading");
  EXPECT_EQ(m[1], "The unit did not answer the read of black-box address 16; the fault log ends there.");
  EXPECT_EQ(m[2], "BBx: 15") << "the progress line stays last, at the last answered address";
  // The summary holds both codes read before the unit stopped answering.
  const Lines summary = between(texts(*r, 0), "Faults", "");
  EXPECT_EQ(summary, (Lines{"fault code: 1", "repetition number: 1", "fault code: 2", "repetition number: 1"}));
}

// Each case takes one variable from the scripted unit. The report must still be built with "---"
// in its place, and it must be named once among the three memo lines.
TEST_F(IntegralLayoutTest, AValueTheUnitDidNotGiveShowsDashesAndIsNamedOnceInTheLog) {
  // Before, each took the value of the variable read before it.
  const struct {
    std::string name;
    int address;  // -1: read by name
    Lines shown;
  } cases[] = {
      {"SCN", -1, {"without faults: ---"}},
      {"WTW", -1, {"wait mode: ---"}},
      {"IDH", -1, {"code: ---", "series: ---"}},
      {"WTS", 2, {"on power 2: ---"}},
  };
  faults({1});
  for (const auto& c : cases) {
    // The variables are restored after each case, so every case starts with all of them.
    const auto kept = variables;
    const auto keptAddressed = addressed;
    variables.erase(c.name);
    addressed.erase({c.name, c.address});
    s.shell.Memo2.clear();
    const auto r = report();
    ASSERT_TRUE(r);
    const Lines first = texts(*r, 0);
    for (const std::string& line : c.shown)
      EXPECT_NE(std::find(first.begin(), first.end(), line), first.end()) << line;
    // A by-name read is named alone; an addressed one adds its address, as in "WTS 2".
    const std::string named = c.address < 0 ? c.name : c.name + " " + std::to_string(c.address);
    const Lines m = memo();
    EXPECT_EQ(std::count(m.begin(), m.end(),
                         "The unit did not answer the read of " + named + "; the report shows \"---\" for it."),
              1)
        << ::testing::PrintToString(m);
    EXPECT_EQ(m.size(), 3u) << "reading, the one line, the progress line";
    EXPECT_EQ(texts(*r, 1).at(2), "fault code: 1") << "the rest is read as before";
    if (c.name == "IDH") {
      EXPECT_EQ(r->title, "Report") << "no code or serial number without the identity";
    }
    variables = kept;
    addressed = keptAddressed;
  }
}

TEST_F(IntegralLayoutTest, TheUserStoppingOrClosingThePortEndsTheReadingWithoutBlamingTheUnit) {
  const struct {
    const char* how;
    std::function<void()> stop;
    const char* said;
  } cases[] = {
      {"stop", [this] { s.reports.stopRequested = true; },
       "The black-box reading was stopped; the report holds what was read."},
      {"close", [this] { port.Close(); },
       "The port COM1 was closed; the black-box reading stopped there, and the report holds what was read."},
  };
  for (const auto& c : cases) {
    faults({1, 2, 3, 4});
    // The port is reopened and the stop flag cleared, so each case starts like the first, whatever
    // the case before it closed or set.
    port.Open();
    s.reports.stopRequested = false;
    s.shell.Memo2.clear();
    int requestsAtStop = -1;
    // The fault log is read from about 400 ms on, 62 ms an entry: stop inside the second record.
    loop.schedule(900, [&] {
      c.stop();
      // This is the request count at the moment of the stop; the report must add none after it.
      requestsAtStop = variableRequests;
    });
    const auto r = report();
    ASSERT_TRUE(r) << c.how;
    EXPECT_EQ(variableRequests, requestsAtStop) << c.how << ": nothing is asked after the stop";
    const Lines lines = faultLines(*r);
    EXPECT_GE(std::count(lines.begin(), lines.end(), "fault code: 1"), 1) << c.how;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "fault code: 4"), 0) << c.how;
    const Lines m = memo();
    EXPECT_EQ(m.back(), c.said) << c.how;
    for (const std::string& line : m) EXPECT_EQ(line.find("did not answer"), std::string::npos) << line;
  }
}

TEST_F(IntegralLayoutTest, ALogWithoutAnEndMarkStopsAfterThirtyTwoEntriesOutsideRecords) {
  // The scripted unit repeats the last entry at every later address and never sets the end flag. Before, the
  // reading went on for as long as the program ran.
  faults({1, 2}, {{"Zzz", 5, 0}});
  // The quit ten minutes on is only a bound, should the reading never stop.
  loop.schedule(10 * 60 * 1000, [this] { loop.requestQuit(); });
  const auto r = report();
  ASSERT_TRUE(r);
  // The twelve lines are the two six-entry records.
  EXPECT_EQ(faultLines(*r).size(), 12u) << "both records";
  // Entries 0 to 11 are the records and entries 12 to 43 the 32 after them; entry 43 sits at
  // address 86.
  const int lastAddress = 2 * (12 + 31);  // the 32nd entry outside a record
  // The counters; each entry's two words, where the entry after a record is read again by the outer loop.
  EXPECT_EQ(variableRequests, 13 + 2 * (12 + 2 + 32));
  EXPECT_EQ(memo().at(1), "The fault log has no end mark: 32 entries in a row up to address " +
                              std::to_string(lastAddress) +
                              " were no fault records; the reading stops there.");
}

TEST_F(IntegralLayoutTest, ARecordThatDoesNotFitStartsANewPage) {
  // Records of 15 lines: two fit on a page, not three. Before, three went on each page and ran off it.
  std::vector<LogEntry> tail;
  // Each record is one fault code and 14 TC1 entries, 15 lines in all.
  for (uint32_t code : {1, 2, 3, 4, 5}) {
    tail.push_back({"CdF", 5, code});
    for (int i = 0; i < 14; ++i) tail.push_back({"TC1", 1, static_cast<uint32_t>(i)});
  }
  tail.push_back({"End", 0, 0, true});
  faults({}, tail);
  const auto r = report();
  ASSERT_TRUE(r);
  ASSERT_EQ(r->canvases.size(), 4u) << "pages of 2, 2 and 1 records";
  for (size_t c = 1; c < r->canvases.size(); ++c)
    for (const DrawOp& op : r->canvases[c].ops)
      if (op.kind == DrawOp::Kind::Text) {
        // Each text's top plus 18 must not pass 940.
        EXPECT_LE(op.y1 + 18, 940) << "page " << c << ": " << op.text;
      }
  EXPECT_EQ(texts(*r, 3).at(2), "fault code: 5");
  // The count is 5 records of 15 lines each, so none is dropped by the paging.
  EXPECT_EQ(faultLines(*r).size(), 5u * 15);
}

// A quit at 200 ms comes before the reading ends. Unlike a user's stop, it leaves no report at
// all.
TEST_F(IntegralLayoutTest, TheProgramEndingStopsTheReportWithoutOne) {
  faults({1, 2, 3});
  loop.schedule(200, [this] { loop.requestQuit(); });
  EXPECT_FALSE(CreateReportIntegral(core));
}

}  // namespace
}  // namespace varmex::test
