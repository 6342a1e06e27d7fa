// The sample profiles driving their simulated units through the real core, on the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "control/Commands.h"
#include "control/Program.h"
#include "core/VirtualEventLoop.h"
#include "i18n/Language.h"
#include "profiles/Buttons.h"
#include "profiles/ProfileLoader.h"
#include "sim/SimHelpers.h"
#include "sim/SimulatorPort.h"

using namespace varmex;
using namespace varmex::sim;

namespace {

// Each parameter names a personality. The fixture wires a Simulator seeded with 5 through a
// SimulatorPort on the virtual clock into a full Program. Members are built in declaration order:
// sim needs personality, port needs sim and loop, and program needs port, loop and view.
struct SampleProfile : ::testing::TestWithParam<const char*> {
  const Personality& personality = *findPersonality(GetParam());
  Simulator sim{personality, 5};
  VirtualEventLoop loop;
  SimulatorPort port{sim, loop};
  View view;
  Program program{port, loop, view, VARMEX_PROFILES_DIR};
  Core& core = program.core;
  State& s = core.state;
  std::vector<std::string> toolFrames;  // what the tool wrote, described

  void SetUp() override {
    core.timers.TimerReport->stop();  // keep a report request in view instead of drawing the report
    sim.setFrameLogger([this](bool fromTool, const Bytes& f) {
      // Only the first five bytes of each tool frame are kept, so a command can be counted by its
      // header without its checksum.
      if (fromTool) toolFrames.push_back(toHex(Bytes(f.begin(), f.begin() + 5)));
    });
    // Selecting the personality's profile loads it before every test body, so the probe the load
    // sends is already in toolFrames.
    comboboxProfilesSelect(core, personality.profileName);
  }

  // Returns the grid column of the profile column whose id is nameRow, which is its index in the
  // profile's list plus one, or -1 when the profile has no such column.
  int column(int nameRow) const {
    const auto& columns = s.profile.columns;
    const auto it =
        std::find_if(columns.begin(), columns.end(), [&](const ProfileColumn& c) { return c.id == nameRow; });
    return it == columns.end() ? -1 : static_cast<int>(it - columns.begin()) + 1;
  }
  std::string lastRow(int nameRow) const {
    return s.grids.StringGrid1.cell(column(nameRow), s.grids.StringGrid1.rowCount() - 1);
  }
  double lastValue(int nameRow) const {
    std::string text = lastRow(nameRow);
    // Commas become points so values written with a decimal comma parse with stod, which throws on
    // text holding no number.
    std::replace(text.begin(), text.end(), ',', '.');
    return std::stod(text);
  }
  // Looks for a profile button whose caption is the translated text of captionRow, skipping items
  // with a negative tag. It records a test failure and returns -1 when none matches.
  int button(int captionRow) const {
    for (const auto& group : s.surface.profileGroups)
      for (const auto& item : group)
        if (item.caption == translate(s, captionRow) && item.tag >= 0) return item.tag;
    ADD_FAILURE() << "no button with caption row " << captionRow;
    return -1;
  }
  size_t countLines(const std::string& text) const {
    return std::count_if(s.shell.Memo2.begin(), s.shell.Memo2.end(),
                         [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }
};

TEST_P(SampleProfile, LoadsWithOneAnsweredProbeAndFillsTheLiveTable) {
  // The version probe's header must appear exactly once among the tool's frames.
  EXPECT_EQ(std::count(toolFrames.begin(), toolFrames.end(), "AA 03 00 00 06"), 1);
  const auto& v = personality.version;
  // The device version must be the four numbers the personality answers the probe with.
  EXPECT_EQ(s.device.DeviceVersion, (std::vector<int>{v[0], v[1], v[2], v[3]}));
  ASSERT_EQ(countLines(translate(s, 8)), 1u);
  EXPECT_EQ(countLines(translate(s, 7)), 0u) << "no \"No connection\" line";
  ASSERT_GT(s.profile.columns.size(), 5u);

  const int rowsBefore = s.grids.StringGrid1.rowCount();
  loop.advance(5000);
  // Status frames come once a second, so 5000 ms of virtual time should add at least four rows
  // even when the interval's edges cut one off.
  EXPECT_GE(s.grids.StringGrid1.rowCount(), rowsBefore + 4);
  EXPECT_EQ(lastRow(80), translate(s, 280)) << "stage: waiting";
  const double nominal = personality.nominalVoltage;
  // The voltage column must lie within 95% to 110% of the nominal voltage, for example 11.4 to
  // 13.2 for a nominal 12.
  EXPECT_GE(lastValue(92), nominal * 0.95);
  EXPECT_LE(lastValue(92), nominal * 1.1);
  EXPECT_GE(lastValue(87), 5);
  EXPECT_LE(lastValue(87), 30);
  EXPECT_EQ(s.shell.statusText, translate(s, 280)) << "the status bar follows column 1";
}

TEST_P(SampleProfile, StartButtonRunsTheHeaterUpAndStopCoolsItDown) {
  // Caption row 98 is the start button. The same row's text is also the logged acknowledgement
  // counted below.
  ButtonsClick(core, button(98));
  loop.advance(1500);
  EXPECT_EQ(lastRow(80), translate(s, 272)) << "blowing";
  EXPECT_GT(lastValue(84), 10) << "fan turning";
  // A further 25 s of virtual time must take the unit from blowing to the working stage, with
  // flame and fuel pump values up.
  loop.advance(25000);
  EXPECT_EQ(lastRow(80), translate(s, 290)) << "working";
  EXPECT_GT(lastValue(87), 150) << "flame";
  EXPECT_GT(lastValue(86), 0) << "fuel pump";
  EXPECT_EQ(countLines(translate(s, 98)), 1u) << "the start acknowledgement is logged";

  // Caption row 99 is the stop button, and after a minute of cooling the unit is back to waiting.
  ButtonsClick(core, button(99));
  loop.advance(1500);
  EXPECT_EQ(lastRow(80), translate(s, 267)) << "cooling";
  loop.advance(60000);
  EXPECT_EQ(lastRow(80), translate(s, 280)) << "waiting";
}

TEST_P(SampleProfile, ReportButtonFetchesTheBlackBoxAndRequestsTheReport) {
  loop.advance(2500);  // the periodic variable read has had its answer, where the unit gives one
  // IntegralMode must end up matching whether the personality answers variable frames.
  EXPECT_EQ(s.link.IntegralMode, personality.variableFrames);
  ButtonsClick(core, button(103));
  loop.advance(500);
  EXPECT_TRUE(s.device.ReportRequested);
  // What the fetched image must hold depends on the personality's black-box form, and the
  // Variables form fetches nothing.
  switch (personality.blackBox) {
    case BlackBoxForm::Statistics:
      ASSERT_GE(s.device.MemoryImage.size(), 4u);
      EXPECT_EQ(s.device.MemoryImage[2], 0xAA);
      EXPECT_EQ(s.device.MemoryImage[3], 42);
      // The two identity bytes, high byte first, must form the personality's product code.
      EXPECT_EQ(s.device.IdentityBytes[0] << 8 | s.device.IdentityBytes[1], personality.productCode);
      break;
    case BlackBoxForm::Memory:
      ASSERT_EQ(s.device.MemoryImage.size(), 64u);
      EXPECT_EQ(s.device.MemoryImage[2], 5);
      break;
    case BlackBoxForm::Variables:
      EXPECT_TRUE(s.device.MemoryImage.empty()) << "nothing to read by command frames";
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Personalities, SampleProfile, ::testing::Values("air", "liquid", "liquid10", "vario"));

// LiquidProfile reuses the whole fixture under another name, so its tests run only on the
// personalities given at 314.
struct LiquidProfile : SampleProfile {};

TEST_P(LiquidProfile, SettingsVoltageAndFaultsReachTheTool) {
  loop.advance(100);
  // Only 100 ms have passed since SetUp, so the nominal voltage must have been read during the
  // profile load.
  EXPECT_EQ(s.device.NominalVoltage, personality.nominalVoltage) << "read while the profile loaded";
  ButtonsClick(core, button(107));
  loop.advance(200);
  EXPECT_EQ(s.device.SettingsBytes, personality.settings);

  // A fault chance of 1.0 makes the fault certain, so the start ends in fault 10 shown on the
  // Malfunctions group.
  sim.setFaultChance(1.0);
  ButtonsClick(core, button(98));
  loop.advance(60000);
  // The caption is compared exactly, trailing spaces included.
  EXPECT_EQ(s.surface.FaultCaptionText, "10  ") << "no ignition, shown on the Malfunctions group";
  EXPECT_EQ(s.surface.FaultHintText, translate(s, 210));
}

INSTANTIATE_TEST_SUITE_P(Liquid, LiquidProfile, ::testing::Values("liquid", "liquid10"));

// The product search maps a version to a position in the sorted profile list; each unit's version must land
// on its own profile.
TEST(SampleProfileList, EachUnitsProfileSitsWhereItsVersionRuleLooksForIt) {
  // Any personality serves here, because only the profile list is examined.
  Simulator sim(*findPersonality("air"));
  VirtualEventLoop loop;
  SimulatorPort port(sim, loop);
  View view;
  Core core(port, loop, view, VARMEX_PROFILES_DIR);
  fillProfileList(core, VARMEX_PROFILES_DIR);
  const struct {
    const char* personality;
    size_t position;  // from the version rule table
  } cases[] = {{"vario", 1}, {"liquid10", 2}, {"liquid", 3}, {"air", 4}};
  // Five entries are expected. Positions 1 to 4 must hold the four sample profiles, and position 0
  // is not checked.
  ASSERT_EQ(core.state.selection.comboboxProfiles.size(), 5u);
  for (const auto& c : cases)
    EXPECT_EQ(core.state.selection.comboboxProfiles[c.position], findPersonality(c.personality)->profileName)
        << c.personality;
}

}  // namespace
