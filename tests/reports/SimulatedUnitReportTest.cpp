// The sample profiles' report buttons against their simulated units, through the real core on the virtual
// clock: request, black-box reading, and the report handed to the window.
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "control/Commands.h"
#include "i18n/Language.h"
#include "profiles/Buttons.h"
#include "sim/SimulatorPort.h"

namespace varmex::test {
namespace {

using Lines = std::vector<std::string>;

// Members are built in the order they are declared, so the personality is looked up before the
// simulator uses it, and the simulator and the loop exist before the port that joins them. The
// port and view exist before the program, which loads the profiles from the real profile folder.
struct SimulatedUnitReport : ::testing::TestWithParam<const char*> {
  const sim::Personality& personality = *sim::findPersonality(GetParam());
  sim::Simulator unit{personality, 5};
  VirtualEventLoop loop;
  sim::SimulatorPort port{unit, loop};
  ReportView view;
  Program program{port, loop, view, VARMEX_PROFILES_DIR};
  Core& core = program.core;
  State& s = core.state;

  // Before each test the personality's own profile is chosen by name, which is what puts its
  // report button into the first profile group.
  void SetUp() override { comboboxProfilesSelect(core, personality.profileName); }

  // Clicks the profile's report button and waits (virtual time) for the report.
  std::shared_ptr<const ReportDocument> report() {
    // The wait ends at whichever comes first: the link switching to integral mode, or 30 s of
    // virtual time in 500 ms steps.
    if (personality.variableFrames)
      while (!s.link.IntegralMode && loop.nowMs() < 30000) loop.advance(500);  // the "UBR" read finds it out
    // Every item in the first group with caption 103 and a non-negative tag is clicked. Items with
    // a negative tag are passed over, even if they carry the same caption.
    for (const auto& item : s.surface.profileGroups[0])
      if (item.caption == translate(s, 103) && item.tag >= 0) ButtonsClick(core, item.tag);
    // Up to 600 steps of 100 ms, which is 60 s of virtual time. The loop stops at the first
    // report, and null means none came, which the test prints with the information panel.
    for (int t = 0; t < 600 && view.reports.empty(); ++t) loop.advance(100);
    return view.reports.empty() ? nullptr : view.reports.front();
  }
  Lines texts(const ReportDocument& r, size_t canvas) const { return ReportFixture::texts(r, canvas); }
  bool has(const Lines& t, const std::string& text) const { return std::find(t.begin(), t.end(), text) != t.end(); }
};

TEST_P(SimulatedUnitReport, TheReportButtonBringsTheUnitsReport) {
  const auto r = report();
  ASSERT_TRUE(r) << ::testing::PrintToString(s.shell.Memo2);
  const Lines first = texts(*r, 0);
  // Each black-box form checks only its own facts. The memory form is judged by its entry fields
  // and single page, not by texts.
  switch (personality.blackBox) {
    case sim::BlackBoxForm::Statistics:
      EXPECT_TRUE(has(first, "in all: 137"));
      EXPECT_TRUE(has(first, "code: 532"));
      EXPECT_EQ(r->canvases.size(), 3u) << "four records, three per page";
      EXPECT_TRUE(has(texts(*r, 2), "fault code: 10")) << "the oldest record comes last";
      break;
    case sim::BlackBoxForm::Memory:
      EXPECT_EQ(r->entryFields.size(), 4u);
      EXPECT_EQ(r->canvases.size(), 1u);
      break;
    case sim::BlackBoxForm::Variables:
      EXPECT_TRUE(has(first, "in all: 137"));
      EXPECT_TRUE(has(first, "on power 9: 8h.14m."));
      EXPECT_EQ(r->canvases.size(), 3u);
      // rfind with position 0 is a prefix test.
      EXPECT_EQ(s.shell.Memo2.back().rfind("BBx: ", 0), 0u) << "the progress line stays as the last line";
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Units, SimulatedUnitReport, ::testing::Values("air", "liquid", "vario"));

}  // namespace
}  // namespace varmex::test
