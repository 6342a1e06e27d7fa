// The report tick: a request becomes a report for the window, of the kind the black box calls for.
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "profiles/Buttons.h"

namespace varmex::test {
namespace {

using Lines = std::vector<std::string>;

// Report lines of kind 5 and kind 6, so a test can see which kind byte 2 of the memory image
// selects.
struct ReportDispatchTest : ReportFixture {
  ReportDispatchTest() {
    reportLine("Title", "05");
    reportLine("Other", "06");
  }
};

// The first half second proves that the timer does nothing while the flag is clear. A single 100
// ms tick then serves the request.
TEST_F(ReportDispatchTest, ARequestIsServedAtTheNextTickOfTheReportTimer) {
  s.device.MemoryImage = {0, 0, 5, 0};
  loop.advance(500);
  EXPECT_TRUE(view.reports.empty()) << "nothing without a request";
  s.device.ReportRequested = true;
  loop.advance(100);
  ASSERT_EQ(view.reports.size(), 1u);
  EXPECT_FALSE(s.device.ReportRequested);
  // The window receives the same document that the state keeps as its last report.
  EXPECT_EQ(s.reports.last, view.reports.front());
  EXPECT_FALSE(s.reports.building);
  const Lines t = texts(*view.reports.front(), 0);
  EXPECT_NE(std::find(t.begin(), t.end(), "Title"), t.end());
  EXPECT_EQ(std::find(t.begin(), t.end(), "Other"), t.end()) << "only the lines of kind 5";
}

// Kinds 15 and 7 have no lines in the fixture and end in the log alone. The three-byte and empty
// images name no version, even with 170 in byte 2. Kind 6 draws its Other line. The
// statisticsImage case starts a black-box reading instead.
TEST_F(ReportDispatchTest, KindsWithoutReportLinesSaySoInTheLog) {
  const struct {
    Bytes image;
    Lines log;
    bool report;
  } cases[] = {
      {{0, 0, 15, 0}, {"Unknown version of black box: 15", "Contact the developers"}, false},
      {{0, 0, 7, 0}, {"Unknown version of black box: 7", "Contact the developers"}, false},
      {{0, 0, 170}, {"Unknown version of black box: ", "Contact the developers"}, false},
      {{}, {"Unknown version of black box: ", "Contact the developers"}, false},
      {{0, 0, 6, 1}, {"Black box version: 6"}, true},
      {statisticsImage({}), {"Black box reading"}, true},
  };
  // The log and the window are cleared for each case, so every expectation sees only its own
  // request.
  for (const auto& c : cases) {
    s.shell.Memo2.clear();
    view.reports.clear();
    s.device.MemoryImage = c.image;
    s.device.ReportRequested = true;
    loop.advance(100);
    EXPECT_EQ(memo(), c.log) << toHex(c.image);
    EXPECT_EQ(view.reports.size(), c.report ? 1u : 0u) << toHex(c.image);
  }
}

// In integral mode the image's kind is not consulted. The fixture's log holds only an end entry,
// and virtual time runs until a report appears or 120 seconds pass.
TEST_F(ReportDispatchTest, AUnitSpeakingVariableFramesGetsTheIntegralReport) {
  s.link.IntegralMode = true;
  s.device.MemoryImage = {0, 0, 15, 0};  // not looked at
  log = {{"End", 0, 0, true}};
  s.device.ReportRequested = true;
  loop.advance(100);
  while (view.reports.empty() && loop.nowMs() < 120000) loop.advance(100);
  ASSERT_EQ(view.reports.size(), 1u);
  const Lines m = memo();
  ASSERT_GE(m.size(), 2u);
  EXPECT_EQ(m[0], "Black box reading");
  EXPECT_EQ(m.back(), "BBx: 1");
}

// With answers 200 ms apart, the requests at 150 and 400 ms both fall inside the reading. Each is
// dropped with its own log line, and no record is asked for twice.
TEST_F(ReportDispatchTest, RequestsWhileAReportReadsTheBlackBoxAreDroppedWithALogLine) {
  // Before, the second request was served after the first report, from whatever the image held by then.
  s.device.MemoryImage = statisticsImage({});
  records = {recordPayload({{24, 5}}), recordPayload({{24, 7}})};
  answerDelayMs = 200;  // the records come at 300, 500 and 700 ms
  loop.schedule(150, [this] { s.device.ReportRequested = true; });  // while the first one reads
  loop.schedule(400, [this] { s.device.ReportRequested = true; });
  s.device.ReportRequested = true;
  loop.advance(100);
  loop.advance(2000);
  ASSERT_EQ(view.reports.size(), 1u) << "one report at a time";
  EXPECT_FALSE(s.device.ReportRequested);
  const Lines m = memo();
  EXPECT_EQ(std::count(m.begin(), m.end(), "A report is already being read; this request is dropped."), 2);
  EXPECT_EQ(recordRequests, 3) << "two records and the end, each asked for once";
}

// While a report is being built, every button is refused except button 2, the stop. Button 3 is
// checked in integral mode, where its step of the same number would read the statistics.
TEST_F(ReportDispatchTest, AReportButtonWhileAReportIsBeingBuiltSendsNothing) {
  // Buttons: identity then the statistics by a sequence, the memory read directly, a stop, and (variable
  // frames) a button without a command whose step of the same number reads the statistics.
  s.profile.buttons = {{4, {}, 20}, {11, {0, 0, 64}, -1}, {3, {}, -1}, {-1, {}, -1}};
  s.profile.steps = {{{7}, 10, 300, 0, -1}, {{42, 3}, 20, 300, 0, -1}, {{7}, 30, 300, 0, -1}, {{42, 3}, 40, 0, 0, -1}};
  const struct {
    int button;
    bool integral;
    bool refused;
  } cases[] = {{0, false, true}, {1, false, true}, {2, false, false}, {3, true, true}};
  s.reports.building = true;
  for (const auto& c : cases) {
    s.link.IntegralMode = c.integral;
    port.writes.clear();
    s.shell.Memo2.clear();
    s.device.ReportRequested = false;
    ButtonsClick(core, c.button);
    // A refusal means both that no frame was written and that no report was requested.
    EXPECT_EQ(port.writes.empty() && !s.device.ReportRequested, c.refused) << c.button;
    EXPECT_EQ(memo(), c.refused ? Lines{"A report is already being read; this request is dropped."} : Lines{})
        << c.button;
  }
}

TEST_F(ReportDispatchTest, WithoutAConnectionThereIsNoReportAndTheStatusBarSaysSo) {
  // Before, an integral report of zeros opened at once, printable and savable.
  for (bool integral : {true, false}) {
    // Both modes face a closed port. The request must end in the log and the status bar, with no
    // frame written and no report drawn.
    s.link.IntegralMode = integral;
    s.device.MemoryImage = statisticsImage({{1, 137}});
    s.shell.Memo2.clear();
    view.statusMessages.clear();
    port.Close();
    s.device.ReportRequested = true;
    loop.advance(100);
    EXPECT_TRUE(view.reports.empty()) << integral;
    EXPECT_EQ(memo(), Lines{"No connection. Possible profile not selected"}) << integral;
    EXPECT_EQ(view.statusMessages, Lines{"No connection. Possible profile not selected"}) << integral;
    EXPECT_TRUE(port.writes.empty());
  }
}

TEST_F(ReportDispatchTest, AProgramThatIsEndingShowsNoReport) {
  s.device.MemoryImage = statisticsImage({});
  records = {recordPayload({{24, 5}})};
  // The first record answer asks the loop to quit. After that, the report must not be shown and
  // building must be cleared.
  answerRecord = [this](int) {
    loop.requestQuit();
    return true;
  };
  s.device.ReportRequested = true;
  loop.advance(100);
  EXPECT_TRUE(view.reports.empty());
  EXPECT_FALSE(s.reports.building);
}

}  // namespace
}  // namespace varmex::test
