// The statistics report: counters from the statistic entries, fault records fetched one by one.
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "reports/CreateReport.h"

namespace varmex::test {
namespace {

using Lines = std::vector<std::string>;

// Identifier 24 carries the fault code, and the other values come back in the layouts below. For
// example, 5 → 1224 shows as "voltage, V: 12.24", 6 → 41 as the flame temperature, 38 → 2 as the
// flame breaks, and 9 → -3 as the external temperature on power units.
std::vector<Entry> record(int code) {
  return {{24, code}, {1, 4},  {2, 5},  {3, 398000}, {4, 1200}, {5, 1224}, {6, 41}, {40, 12}, {41, 14},
          {38, 2},    {7, 70}, {8, 21}, {9, -3},     {10, 30},  {11, 22},  {12, 6}, {13, 5},  {14, 1}};
}

struct StatisticsLayoutTest : ReportFixture {
  // The header lines and the title checked below ("code: 532", "series: 123456") come from these
  // identity bytes, and the version picks the statistics layout.
  StatisticsLayoutTest() {
    s.device.DeviceVersion = {3, 1, 14, 2};
    s.device.IdentityBytes = {2, 20, 1, 226, 64};
    // The single report line's label becomes the bold heading of the first page.
    reportLine("Operation report Ventra", "0");
    // Times are in seconds and shown as whole hours and truncated minutes. For example, 7 → 412345
    // s is 114 h and 1945 s, shown as "114h.32m.", and 25 → 82345 s is "22h.52m.". Identifier 1
    // appears twice, and the later 138 wins. No entry fills the second attempt, so it shows "---".
    s.device.MemoryImage = statisticsImage({{1, 137},
                                            {3, 129},
                                            {4, 8},
                                            {20, 120},
                                            {22, 5},
                                            {6, 2},
                                            {7, 412345},
                                            {19, 53210},
                                            {23, 150000},
                                            {24, 180000},
                                            {25, 82345},
                                            {1, 138}});
  }
  // The record answers are events scheduled on the virtual loop, so virtual time passes inside
  // this call whenever requests are sent. EXPECT rather than ASSERT, because a fatal assertion
  // cannot return a value; callers assert again.
  std::shared_ptr<ReportDocument> report() {
    auto r = CreateReport(core, program.MathParser);
    EXPECT_TRUE(r);
    return r;
  }
  // Each code becomes one marked record, answered in order to requests at addresses 0, 17, 34 and
  // so on. The first request beyond the list gets an unmarked payload, which ends the reading.
  void faultCodes(std::initializer_list<int> codes) {
    for (int c : codes) records.push_back(recordPayload(record(c)));
  }
  // The first page's lines from the summary heading on.
  static Lines summary(const ReportDocument& r) {
    // If there is no "Faults" heading, find returns end and the slice is empty.
    const Lines t = texts(r, 0);
    return Lines(std::find(t.begin(), t.end(), "Faults"), t.end());
  }
};

// With codes 5, 7, 5 and 9, the summary lists each distinct code once, in the order first seen,
// with its count: 5 twice, 7 and 9 once.
TEST_F(StatisticsLayoutTest, FirstPageShowsIdentityCountersModesAndTheFaultSummary) {
  faultCodes({5, 7, 5, 9});
  const auto r = report();
  ASSERT_TRUE(r);
  // Lines within a block are 18 px apart, a bold heading sits 27 px above its first line (226 →
  // 253), and blocks are 36 px apart (397 → 433).
  EXPECT_EQ(ops(*r, 0), (Lines{
                            "fill 0 0 1920 1080 FFFFFF",
                            "box 628 60 1293 1940",
                            "image logo 658 80",
                            "text 806 80 11 regular 17.05.2024    9:05",
                            "text 806 102 14 bold Operation report Ventra",
                            "text 806 130 12 regular code: 532",
                            "text 806 154 12 regular series: 123456",
                            "text 648 226 9 bold Number of starts",
                            "text 648 253 9 regular in all: 138",  // the later of two equal identifiers
                            "text 648 271 9 regular without faults: 129",
                            "text 648 289 9 regular with faults: 8",
                            "text 648 307 9 regular first attempt: 120",
                            "text 648 325 9 regular second attempt: ---",
                            "text 648 343 9 regular no ignition: 5",
                            "text 648 361 9 regular break power supply: 2",
                            "text 648 379 9 regular total work time: 114h.32m.",
                            "text 648 397 9 regular wait mode: 14h.46m.",
                            "text 648 433 9 bold work time on mode",
                            "text 648 460 9 regular low mode: 41h.40m.",
                            "text 648 478 9 regular middle mode: 50h.0m.",
                            "text 648 496 9 regular high mode: 22h.52m.",
                            "text 648 532 9 bold Faults",
                            "text 648 559 9 regular fault code: 5",
                            "text 648 577 9 regular repetition number: 2",
                            "text 648 604 9 regular fault code: 7",
                            "text 648 622 9 regular repetition number: 1",
                            "text 648 649 9 regular fault code: 9",
                            "text 648 667 9 regular repetition number: 1",
                        }));
  EXPECT_EQ(r->title, "Report \u2014 code 532, series 123456");
  EXPECT_EQ(memo(), (Lines{"Black box reading"}));
}

// Four records at three per page give fault pages 1 and 2 after the first page.
TEST_F(StatisticsLayoutTest, FaultPagesHoldThreeRecordsOfOtherUnits) {
  faultCodes({5, 7, 5, 9});
  const auto r = report();
  ASSERT_TRUE(r);
  ASSERT_EQ(r->canvases.size(), 3u);
  const Lines first = ops(*r, 1);
  EXPECT_EQ(Lines(first.begin(), first.begin() + 15), (Lines{
                                                          "fill 0 0 665 940 FFFFFF",
                                                          "box 0 0 665 940",
                                                          "text 20 80 12 bold Faults, page 1",
                                                          "text 20 104 12 bold " + std::string(60, '_'),
                                                          "text 20 152 9 regular fault code: 5",
                                                          "text 20 170 9 regular stage: 4",
                                                          "text 20 188 9 regular mode: 5",
                                                          "text 20 206 9 regular total work time, sec: 398000",
                                                          "text 20 224 9 regular mode work time, sec: 1200",
                                                          "text 20 242 9 regular voltage, V: 12.24",
                                                          "text 20 260 9 regular flame temperature, C: 41",
                                                          "text 20 278 9 regular liquid temperature, C: 12",
                                                          "text 20 296 9 regular overheat temperature, C: 14",
                                                          "text 20 314 9 regular flame breaks number during running: 2",
                                                          "text 20 332 9 regular " + std::string(65, '_'),
                                                      }));
  // The separator is at 332, so 368 leaves one empty 18 px line before the next record.
  EXPECT_EQ(first[15], "text 20 368 9 regular fault code: 7") << "the next record after a blank line";
  EXPECT_EQ(
      std::count_if(first.begin(), first.end(), [](const std::string& l) { return l.find("fault code") != l.npos; }),
      3);
  const Lines second = ops(*r, 2);
  EXPECT_EQ(Lines(second.begin(), second.begin() + 5),
            (Lines{"fill 0 0 1920 1080 FFFFFF", "box 0 0 665 940", "text 20 80 12 bold Faults, page 2",
                   "text 20 104 12 bold " + std::string(60, '_'), "text 20 152 9 regular fault code: 9"}));
  // Four marked answers, then a fifth request whose unmarked answer ends the reading.
  EXPECT_EQ(recordRequests, 5) << "the fifth answer carries no record mark";
}

// Both versions take the power layout: statistic 8 is level 0 and 17 is level 9, so 3600 s gives
// "1h.0m." and 7260 s gives "2h.1m.".
TEST_F(StatisticsLayoutTest, PowerUnitsShowTenLevelsAndTwoRecordsPerPage) {
  for (const std::vector<int>& version : {std::vector<int>{9, 1, 33, 0}, std::vector<int>{2, 4, 7, 1}}) {
    s.device.DeviceVersion = version;
    s.device.MemoryImage = statisticsImage({{8, 3600}, {17, 7260}});
    // The fixture lives across both iterations, so the records and the request count are reset
    // here.
    records.clear();
    recordRequests = 0;
    faultCodes({5, 7, 9});
    const auto r = report();
    ASSERT_TRUE(r);
    const Lines t = texts(*r, 0);
    const auto levels = std::find(t.begin(), t.end(), "work time on mode");
    ASSERT_NE(levels, t.end());
    EXPECT_EQ(Lines(levels + 1, levels + 12),
              (Lines{"on power 0: 1h.0m.", "on power 1: 0h.0m.", "on power 2: 0h.0m.", "on power 3: 0h.0m.",
                     "on power 4: 0h.0m.", "on power 5: 0h.0m.", "on power 6: 0h.0m.", "on power 7: 0h.0m.",
                     "on power 8: 0h.0m.", "on power 9: 2h.1m.", "Faults"}));
    const Lines all = ops(*r, 0);
    EXPECT_NE(std::find(all.begin(), all.end(), "text 648 667 9 bold Faults"), all.end())
        << "the summary 27 pixels below the last level";
    // Three records at two per page need two fault pages.
    ASSERT_EQ(r->canvases.size(), 3u) << "two records per page";
    const Lines page1 = texts(*r, 1);
    EXPECT_EQ(
        std::count_if(page1.begin(), page1.end(), [](const std::string& l) { return l.rfind("fault code", 0) == 0; }),
        2);
    EXPECT_NE(std::find(page1.begin(), page1.end(), "work by sensor: 1"), page1.end());
    EXPECT_NE(std::find(page1.begin(), page1.end(), "external temperature, C: -3"), page1.end());
  }
}

// Records with code 0 are not tallied. Once six distinct codes are listed, the seventh code (7) is
// dropped, while a repeat of an already listed code (1) still counts. A lone 0 leaves the summary
// empty.
TEST_F(StatisticsLayoutTest, TheSummaryTalliesSixCodesAtMost) {
  const struct {
    std::vector<int> codes;
    Lines listed;
  } cases[] = {
      {{5, 7, 5, 0, 9},
       {"fault code: 5", "repetition number: 2", "fault code: 7", "repetition number: 1", "fault code: 9",
        "repetition number: 1"}},
      {{1, 2, 3, 4, 5, 6, 7, 1},
       {"fault code: 1", "repetition number: 2", "fault code: 2", "repetition number: 1", "fault code: 3",
        "repetition number: 1", "fault code: 4", "repetition number: 1", "fault code: 5", "repetition number: 1",
        "fault code: 6", "repetition number: 1"}},
      {{0}, {}},
  };
  for (const auto& c : cases) {
    records.clear();
    for (int code : c.codes) records.push_back(recordPayload(record(code)));
    // Each case starts from an empty statistics image, so only the records feed the summary.
    s.device.MemoryImage = statisticsImage({});
    const auto r = report();
    ASSERT_TRUE(r);
    const Lines sum = summary(*r);
    EXPECT_EQ(Lines(sum.begin() + 1, sum.end()), c.listed) << c.codes.size() << " codes";
  }
}

// The unit stays silent until request `answered`. With 10, the tenth request's answer is used.
// With 11, the reading gives up after the eleventh request's wait, even though that answer is
// scheduled, and the report keeps what it read before.
TEST_F(StatisticsLayoutTest, ARecordArrivingDuringTheEleventhWaitComesTooLate) {
  faultCodes({5});
  for (int answered : {10, 11}) {
    s.device.MemoryImage = statisticsImage({});
    recordRequests = 0;
    // The panel is cleared so that back() is this iteration's warning.
    s.shell.Memo2.clear();
    answerRecord = [answered](int request) { return request >= answered; };
    const auto r = report();
    ASSERT_TRUE(r);
    const Lines page = texts(*r, 1);
    const bool shown = std::find(page.begin(), page.end(), "fault code: 5") != page.end();
    EXPECT_EQ(shown, answered == 10) << "answer to request " << answered;
    if (answered == 11) {
      EXPECT_EQ(recordRequests, 11);
      EXPECT_EQ(memo().back(),
                "The unit did not answer the request for fault record 1; the report shows the records read before it.");
    }
  }
}

// The first page's source rectangle starts at 628,60 and the fault page's at 0,0, and their output
// sizes differ (2291×3240 against 1994×2820). The display height is two 1080-pixel screens.
TEST_F(StatisticsLayoutTest, WithoutRecordsThereAreStillTwoPagesAndBothPicturesSizes) {
  const auto r = report();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->pages,
            (std::vector<OutputPage>{{0, {628, 60, 665, 980}, 2291, 3240}, {1, {0, 0, 665, 940}, 1994, 2820}}));
  // An empty fault page still gets its heading and rule.
  EXPECT_EQ(texts(*r, 1), (Lines{"Faults, page 1", std::string(60, '_')}));
  EXPECT_EQ(r->displayHeight, 2160);
  EXPECT_TRUE(r->entryFields.empty());
}

// Seven records at three per page fill fault pages 1 to 3. Display pages are 980 px apart (60,
// 1040, 2020, 3000), which is the 940-pixel page height plus a 40-pixel gap.
TEST_F(StatisticsLayoutTest, LaterFaultPagesArePrintedTallAndShownFortyPixelsApart) {
  faultCodes({1, 2, 3, 4, 5, 6, 7});
  const auto r = report();
  ASSERT_TRUE(r);
  ASSERT_EQ(r->pages.size(), 4u);  // PageCount + 2 with PageCount = 2
  EXPECT_EQ(r->pages[2], (OutputPage{2, {0, 0, 665, 940}, 2291, 3240}));
  EXPECT_EQ(r->pages[3], (OutputPage{3, {0, 0, 665, 940}, 2291, 3240}));
  EXPECT_EQ(r->display, (std::vector<DisplayPage>{{0, {628, 60, 665, 940}, 628, 60},
                                                  {1, {0, 0, 665, 940}, 628, 1040},
                                                  {2, {0, 0, 665, 940}, 628, 2020},
                                                  {3, {0, 0, 665, 940}, 628, 3000}}));
  EXPECT_EQ(r->displayHeight, 4 * 1080);
}

// With the port closed, no request is written and the virtual clock does not move. The fault page
// holds only its heading and rule.
TEST_F(StatisticsLayoutTest, AClosedPortEndsTheRecordsAtOnce) {
  faultCodes({5});
  port.Close();
  const int64_t before = loop.nowMs();
  const auto r = report();
  ASSERT_TRUE(r);
  EXPECT_EQ(recordRequests, 0);
  EXPECT_EQ(loop.nowMs(), before);
  EXPECT_EQ(texts(*r, 1).size(), 2u);
}

}  // namespace
}  // namespace varmex::test
