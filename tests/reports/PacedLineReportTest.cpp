// The three reports against the simulated units on a line that takes its time, as a real cable does: paced at
// 2400 and 9600 baud, with a unit that answers every request and with a half-duplex unit that hears nothing
// while it answers. All on the virtual clock; what the unit heard is counted frame by frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "ReportFixture.h"
#include "control/Commands.h"
#include "i18n/Language.h"
#include "profiles/Buttons.h"
#include "sim/SimulatorPort.h"

namespace varmex::test {
namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

struct Line {
  const char* unit;
  int rate;
  bool halfDuplex;
};

std::string describe(const ::testing::TestParamInfo<Line>& info) {
  return std::string(info.param.unit) + "_" + std::to_string(info.param.rate) + (info.param.halfDuplex ? "_half" : "");
}

// The unit as it comes, at the line's rate.
sim::Personality atRate(const char* name, int rate) {
  sim::Personality p = *sim::findPersonality(name);
  p.lineRate = rate;
  return p;
}

// A folder holding the unit's sample profile with the line's rate in place of its own.
std::string profilesAtRate(const sim::Personality& p, int rate) {
  const fs::path folder = fs::path(::testing::TempDir()) / ("paced-" + p.name + "-" + std::to_string(rate));
  fs::create_directories(folder);
  std::ifstream in(fs::path(VARMEX_PROFILES_DIR) / (p.profileName + ".pfl"), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string profile = text.str();
  // The rate is the first record: a vertical tab, five digits, a tab.
  char wanted[8];
  std::snprintf(wanted, sizeof wanted, "\v%05d\t", rate);
  for (const char* from : {"\v02400\t", "\v09600\t"})
    if (const size_t at = profile.find(from); at != std::string::npos) profile.replace(at, 7, wanted);
  std::ofstream(folder / (p.profileName + ".pfl"), std::ios::binary) << profile;
  return folder.string();
}

// The unit powered up half a second before the program started: its status frames and the program's timers do
// not fall on the same instants, as on a real bench (on the virtual clock they would, and on a half-duplex line
// every periodic request would meet a status frame).
constexpr int kUnitHeadStartMs = 500;

// A unit and the program on the virtual clock, the line paced or not.
struct Bench {
  const sim::Personality personality;
  sim::Simulator unit{personality, 5};
  VirtualEventLoop loop;
  sim::SimulatorPort port{unit, loop};
  const bool poweredUp = (loop.advance(kUnitHeadStartMs), true);
  ReportView view;
  Program program;
  Core& core = program.core;
  State& s = core.state;
  std::map<std::string, int> heard;  // black-box reads the unit heard: command 43 or variable, with the address

  Bench(const Line& line, bool paced)
      : personality(atRate(line.unit, line.rate)), program(port, loop, view, profilesAtRate(personality, line.rate)) {
    port.setPaced(paced);
    port.setHalfDuplex(paced && line.halfDuplex);
    unit.setFrameLogger([this](bool fromTool, const Bytes& f) {
      if (!fromTool) return;
      const std::string name(f.begin() + 2, f.begin() + 5);
      if (f.size() == kVariableFrameSize && f[1] >= 0x40 && name != "UBR")
        ++heard[name + " " + std::to_string(f[6] | f[7] << 8)];
      else if (f.size() > 7 && f[4] == Cmd::FaultRecord)
        ++heard["43 " + std::to_string(f[6] << 8 | f[7])];
    });
    comboboxProfilesSelect(core, personality.profileName);
  }

  // Clicks the profile's report button and waits (virtual time) for the report.
  std::shared_ptr<const ReportDocument> report() {
    if (personality.variableFrames)
      while (!s.link.IntegralMode && loop.nowMs() < 30000) loop.advance(500);  // the "UBR" read finds it out
    for (const auto& item : s.surface.profileGroups[0])
      if (item.caption == translate(s, 103) && item.tag >= 0) ButtonsClick(core, item.tag);
    for (int t = 0; t < 1200 && view.reports.empty(); ++t) loop.advance(100);
    return view.reports.empty() ? nullptr : view.reports.front();
  }
};

struct PacedLineReport : ::testing::TestWithParam<Line> {
  Bench bench{GetParam(), true};

  static Lines texts(const ReportDocument& r, size_t canvas) { return ReportFixture::texts(r, canvas); }
  static bool has(const Lines& t, const std::string& text) { return std::find(t.begin(), t.end(), text) != t.end(); }
  static Lines summary(const ReportDocument& r) {
    const Lines first = texts(r, 0);
    const auto from = std::find(first.begin(), first.end(), "Faults");
    return from == first.end() ? Lines{} : Lines(from + 1, first.end());
  }
};

TEST_P(PacedLineReport, TheReportIsTheUnitsAndAsksWhatAnInstantLineAsks) {
  ASSERT_EQ(bench.port.effectiveRate(), GetParam().rate);
  const auto r = bench.report();
  ASSERT_TRUE(r) << ::testing::PrintToString(bench.s.shell.Memo2);
  const Lines first = texts(*r, 0);
  // The unit's four fault records, newest first, have the codes 1, 10, 26 and 10.
  const Lines tally{"fault code: 1",  "repetition number: 1", "fault code: 10",
                    "repetition number: 2", "fault code: 26", "repetition number: 1"};
  switch (bench.personality.blackBox) {
    case sim::BlackBoxForm::Statistics:
      EXPECT_TRUE(has(first, "in all: 137"));
      EXPECT_EQ(summary(*r), tally);
      EXPECT_EQ(r->canvases.size(), 3u) << "four records, three to a page";
      for (int address : {0, 17, 34, 51, 68}) EXPECT_EQ(bench.heard["43 " + std::to_string(address)], 1) << address;
      EXPECT_EQ(bench.heard.size(), 5u) << "four records and the end";
      break;
    case sim::BlackBoxForm::Memory:
      EXPECT_EQ(r->entryFields.size(), 4u);
      EXPECT_TRUE(has(first, "Number of starts: 137"));
      break;
    case sim::BlackBoxForm::Variables:
      EXPECT_TRUE(has(first, "in all: 137"));
      EXPECT_TRUE(has(first, "on power 9: 8h.14m."));
      EXPECT_EQ(summary(*r), tally);
      EXPECT_EQ(r->canvases.size(), 3u);
      break;
  }
  for (const std::string& line : bench.s.shell.Memo2) EXPECT_EQ(line.find("did not answer"), std::string::npos) << line;
  // Each value asked for as often as on a line without delays: no request sent again for a slow answer.
  Bench instant(GetParam(), false);
  const auto reference = instant.report();
  ASSERT_TRUE(reference);
  EXPECT_EQ(bench.heard, instant.heard);
  ASSERT_EQ(r->canvases.size(), reference->canvases.size());
  for (size_t c = 0; c < r->canvases.size(); ++c) EXPECT_EQ(texts(*r, c), texts(*reference, c)) << "page " << c;
}

TEST(PacedLineReportClicks, AProfileChosenWhileTheLogIsReadStopsTheReadingWithWhatWasRead) {
  Bench bench(Line{"vario", 9600, false}, true);
  while (!bench.s.link.IntegralMode && bench.loop.nowMs() < 30000) bench.loop.advance(500);
  bool chosen = false;
  bench.loop.schedule(1500, [&] {  // inside the fault log, about the second record
    comboboxProfilesSelect(bench.core, bench.personality.profileName);
    chosen = true;
  });
  const auto r = bench.report();
  ASSERT_TRUE(r);
  ASSERT_TRUE(chosen);
  std::vector<std::string> codes;
  for (size_t c = 1; c < r->canvases.size(); ++c)
    for (const std::string& t : ReportFixture::texts(*r, c))
      if (t.rfind("fault code: ", 0) == 0) codes.push_back(t);
  EXPECT_GE(codes.size(), 1u);
  EXPECT_LT(codes.size(), 4u) << "the reading stopped";
  const auto& memo = bench.s.shell.Memo2;
  EXPECT_NE(std::find_if(memo.begin(), memo.end(),
                         [](const std::string& l) {
                           return l.find("The black-box reading was stopped; the report holds what was read.") !=
                                  std::string::npos;
                         }),
            memo.end());
  for (const std::string& line : memo) EXPECT_EQ(line.find("did not answer"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Lines, PacedLineReport,
                         ::testing::Values(Line{"air", 2400, false}, Line{"air", 2400, true}, Line{"air", 9600, false},
                                           Line{"air", 9600, true}, Line{"vario", 2400, false},
                                           Line{"vario", 2400, true}, Line{"vario", 9600, false},
                                           Line{"vario", 9600, true}, Line{"liquid", 2400, false},
                                           Line{"liquid", 2400, true}, Line{"liquid", 9600, false},
                                           Line{"liquid", 9600, true}),
                         describe);

}  // namespace
}  // namespace varmex::test
