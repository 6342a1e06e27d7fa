// The report tick: a request becomes a report for the window, of the kind the black box calls for.
#include <gtest/gtest.h>

#include "ReportFixture.h"

namespace varmex::test {
namespace {

using Lines = std::vector<std::string>;

struct ReportDispatchTest : ReportFixture {
  ReportDispatchTest() {
    reportLine("Title", "05");
    reportLine("Other", "06");
  }
};

TEST_F(ReportDispatchTest, ARequestIsServedAtTheNextTickOfTheReportTimer) {
  s.device.MemoryImage = {0, 0, 5, 0};
  loop.advance(500);
  EXPECT_TRUE(view.reports.empty()) << "nothing without a request";
  s.device.ReportRequested = true;
  loop.advance(100);
  ASSERT_EQ(view.reports.size(), 1u);
  EXPECT_FALSE(s.device.ReportRequested);
  EXPECT_EQ(s.reports.last, view.reports.front());
  EXPECT_FALSE(s.reports.building);
  const Lines t = texts(*view.reports.front(), 0);
  EXPECT_NE(std::find(t.begin(), t.end(), "Title"), t.end());
  EXPECT_EQ(std::find(t.begin(), t.end(), "Other"), t.end()) << "only the lines of kind 5";
}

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
  EXPECT_EQ(m[1], "BBx: 1");
}

TEST_F(ReportDispatchTest, ARequestWhileAReportReadsTheBlackBoxGetsASecondReportAfterIt) {
  s.link.IntegralMode = true;
  log = {{"CdF", 5, 1}, {"End", 0, 0, true}};
  loop.schedule(250, [this] { s.device.ReportRequested = true; });  // while the first one reads
  s.device.ReportRequested = true;
  loop.advance(100);
  EXPECT_EQ(view.reports.size(), 1u) << "one report at a time";
  EXPECT_GT(loop.nowMs(), 250);
  EXPECT_TRUE(s.device.ReportRequested);
  loop.advance(100);
  EXPECT_EQ(view.reports.size(), 2u);
  EXPECT_NE(view.reports[0], view.reports[1]);
}

TEST_F(ReportDispatchTest, AProgramThatIsEndingShowsNoReport) {
  s.device.MemoryImage = statisticsImage({});
  records = {recordPayload({{24, 5}})};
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
