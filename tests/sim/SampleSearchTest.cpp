// The product search and the settings page against the simulated units and the sample profiles, on the
// virtual clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "control/Commands.h"
#include "control/Program.h"
#include "core/VirtualEventLoop.h"
#include "i18n/Language.h"
#include "profiles/Buttons.h"
#include "settings/SettingsEditing.h"
#include "sim/SimulatorPort.h"

using namespace varmex;
using namespace varmex::sim;

namespace {

// A rate of 0 keeps the personality unchanged.
struct Unit {
  const char* personality;
  int rate;  // 0: the unit's own rate; otherwise it answers at exactly this rate
};

struct SampleSearch : ::testing::TestWithParam<Unit> {
  // withRate runs in the member initializer, so sim is built with the altered personality. A
  // nonzero rate also sets exactRate, so the unit then hears only that exact rate.
  Personality personality = withRate(*findPersonality(GetParam().personality), GetParam().rate);
  Simulator sim{personality, 3};
  VirtualEventLoop loop;
  SimulatorPort port{sim, loop};
  View view;
  Program program{port, loop, view, VARMEX_PROFILES_DIR};
  Core& core = program.core;
  State& s = core.state;

  static Personality withRate(Personality p, int rate) {
    if (rate) {
      p.lineRate = rate;
      p.exactRate = true;
    }
    return p;
  }
  void SetUp() override { FormCreate(core, false); }
  int linesWith(const std::string& text) const {
    return static_cast<int>(std::count_if(s.shell.Memo2.begin(), s.shell.Memo2.end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
  }
};

TEST_P(SampleSearch, FindsTheUnitAtItsRateAndLoadsItsProfile) {
  // Selecting the entry with text row 46 starts the product search. 40 s of virtual time must be
  // enough for it to finish and load the profile.
  comboboxProfilesSelect(core, translate(s, 46));
  loop.advance(40000);
  EXPECT_FALSE(s.search.SearchActive);
  EXPECT_EQ(s.selection.ProfileName, personality.profileName);
  // The port must end at the unit's rate, including the forced rates 9340 and 2140.
  EXPECT_EQ(port.effectiveRate(), personality.lineRate);
  // A forced rate must be logged once as a custom baud rate, and a unit at its own rate must log
  // no such line.
  if (GetParam().rate) {
    EXPECT_EQ(linesWith("Custom Baudrate: " + std::to_string(GetParam().rate)), 1);
  } else {
    EXPECT_EQ(linesWith("Custom Baudrate: "), 0);
  }
  EXPECT_EQ(linesWith(translate(s, 7)), 0) << "the load's probe is answered at the rate found";
  const auto& v = personality.version;
  EXPECT_EQ(s.device.DeviceVersion, (std::vector<int>{v[0], v[1], v[2], v[3]}));
  const int rows = s.grids.StringGrid1.rowCount();
  loop.advance(3000);
  EXPECT_GT(s.grids.StringGrid1.rowCount(), rows) << "the unit's live values arrive";
}

INSTANTIATE_TEST_SUITE_P(Units, SampleSearch,
                         ::testing::Values(Unit{"air", 0}, Unit{"liquid", 0}, Unit{"liquid10", 0}, Unit{"vario", 0},
                                           Unit{"liquid10", 9340}, Unit{"liquid", 2140}),
                         [](const auto& info) {
                           // Test names get the forced rate as a suffix, for example
                           // "liquid10_at_9340".
                           return std::string(info.param.personality) +
                                  (info.param.rate ? "_at_" + std::to_string(info.param.rate) : "");
                         });

struct SampleSettings : SampleSearch {
  // Unlike the fixture's button lookup in SampleProfilesTest, this one records no failure and
  // leaves the check to the caller.
  int settingsButton() const {
    for (const auto& group : s.surface.profileGroups)
      for (const auto& item : group)
        if (item.caption == translate(s, 107) && item.tag >= 0) return item.tag;
    return -1;
  }
  // The work-time box is skipped, so a tag is matched only among the boxes for profile settings.
  int boxOf(int tag) const {
    for (size_t i = 0; i < s.settings.boxes.size(); ++i)
      if (s.settings.boxes[i].tag == tag && s.settings.boxes[i].kind != SettingsBox::Kind::WorkTime)
        return static_cast<int>(i);
    return -1;
  }
};

// A setting changed in the page and applied is in the unit, and a fresh read shows it.
TEST_P(SampleSettings, AChangedSettingIsWrittenConfirmedAndReadBack) {
  comboboxProfilesSelect(core, personality.profileName);
  ASSERT_GE(settingsButton(), 0);
  ButtonsClick(core, settingsButton());
  loop.advance(300);
  ASSERT_TRUE(s.settings.built);
  // There must be one box per profile setting, plus one when the device has a work time.
  EXPECT_EQ(s.settings.boxes.size(), s.profile.settings.size() + (s.device.hasWorkTime() ? 1 : 0));
  // The last profile setting has tag size - 1.
  const int last = boxOf(static_cast<int>(s.profile.settings.size()) - 1);
  ASSERT_GE(last, 0);
  const SettingsBox& box = s.settings.boxes[static_cast<size_t>(last)];
  // The new value must differ from the one shown: it is the minimum, or minimum + 1 when the box
  // already shows the minimum. For example, minimum 1 showing "1" gives 2.
  const int wanted = box.text == std::to_string(box.minimum) ? box.minimum + 1 : box.minimum;
  SetupEditChange(core, last, std::to_string(wanted));
  SetupButtonSaveClick(core);
  loop.advance(1600);
  // The write-tries counter must be back at 0 once the unit's answer has confirmed the write.
  EXPECT_EQ(s.settings.SetupWriteTries, 0);
  EXPECT_EQ(linesWith(translate(s, 44)), 1) << "confirmed by the unit's answer";
  // The simulator's own last setting must now hold the new value.
  EXPECT_EQ(sim.settings().back(), wanted);

  ButtonsClick(core, settingsButton());
  loop.advance(300);
  // The text of row 43 must appear twice, once for each opening of the settings page.
  EXPECT_EQ(linesWith(translate(s, 43)), 2);
  EXPECT_EQ(s.settings.boxes[static_cast<size_t>(boxOf(static_cast<int>(s.profile.settings.size()) - 1))].text,
            std::to_string(wanted));
}

INSTANTIATE_TEST_SUITE_P(Units, SampleSettings,
                         ::testing::Values(Unit{"air", 0}, Unit{"liquid", 0}, Unit{"liquid10", 0}),
                         [](const auto& info) { return std::string(info.param.personality); });

}  // namespace
