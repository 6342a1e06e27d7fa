/*
 * Drives profile loading through the fixture's load helper and checks the tables, grids and ribbon
 * controls a profile text produces. It also checks the version probe sent to the unit during a
 * load. kFullProfile covers one record of most tags. The later tests feed short texts, scripted
 * probe answers from answerProbes and the fixture loop's clock. These pin down probe retry timing,
 * version gating of the fixed groups, the voltage and fuel pump menus, a port that will not open,
 * choices made while a load runs, and empty or missing files.
 */
#include "ProfileFixture.h"
#include "core/Port.h"
#include "profiles/ProfileRecords.h"

using namespace varmex;
using namespace varmex::test;

namespace {

using Lines = std::vector<std::string>;

// Text before the first '^' and after a record's last field is free comment, as the trailing words
// show. The "skipped" and "joins Control" lines differ only in their last field.
const std::string kFullProfile =
    "A test heater\n"
    "^02400|^V1.7|\n"
    "^492|92|31|(a1*256+a2)/10||\n"
    "^4|87||a2||\n"
    "^598|1|1,2|x|3|2||   start\n"
    "^5|||||2||           a separator\n"
    "^599|2||||0|1,0|     skipped\n"
    "^599|2||||0|0,1|     joins Control\n"
    "^51012|||||1||\n"
    "^61012|x|1|a1|y|B|\n"
    "^612|||a2|||\n"
    "^73|7|3|300|0|4|\n"
    "^81,2|1|||\n"
    "^9|200|\n"
    "^97||\n"
    "^A186|a1||1|5|3||\n";

// Flattens ribbon items to "caption#tag" so a whole group compares in one assertion. For example,
// a separator shows as "-#-1" and a placeholder as "#-1".
std::vector<std::string> captions(const std::vector<RibbonItem>& items) {
  std::vector<std::string> out;
  for (const auto& i : items) out.push_back(i.caption + "#" + std::to_string(i.tag));
  return out;
}

TEST_F(ProfileFixture, AProfileFillsTheTablesAndBuildsTheSurface) {
  port.setBaudRate(9600);
  load(kFullProfile);
  // The rate record in the profile replaces the 9600 set before the load.
  EXPECT_EQ(port.baudRate(), 2400);
  EXPECT_EQ(s.selection.ProfileVersionText, "1.7");

  EXPECT_EQ(s.profile.columns,
            (std::vector<ProfileColumn>{{92, translate(s, 92), "31", "(a1*256+a2)/10"}, {0, "", "", "a2"}}));
  // One header column plus one per column record. Row 0 holds the translated captions, looked up
  // by each record's first field.
  ASSERT_EQ(s.grids.StringGrid1.colCount(), 3);
  EXPECT_EQ(s.grids.StringGrid1.rowCount(), 2);
  EXPECT_EQ(s.grids.StringGrid1.cell(1, 0), translate(s, 92));
  EXPECT_EQ(s.grids.StringGrid1.cell(2, 0), translate(s, 87));
  EXPECT_EQ(s.profile.XAxisColumn, 2);

  // Separators and skipped records own no entry; the next button takes the next number.
  EXPECT_EQ(s.profile.buttons.size(), 3u);
  EXPECT_EQ(s.profile.buttons, (std::vector<ProfileButton>{{1, {1, 2}, 3}, {2, {}, -1}, {-1, {}, -1}}));
  const auto& control = s.surface.profileGroups[1];
  // The Control group keeps its invisible placeholder first, then the two buttons with a separator
  // between them. Only real buttons take tags, here 0 and 1.
  ASSERT_EQ(control.size(), 4u);
  EXPECT_EQ(control[0].kind, RibbonItem::Kind::Placeholder);
  EXPECT_FALSE(control[0].visible);
  EXPECT_EQ(control[1].image, 141);
  EXPECT_EQ(control[1].hint, control[1].caption);
  EXPECT_EQ(control[2].kind, RibbonItem::Kind::Separator);
  EXPECT_EQ(control[3].image, 131);
  EXPECT_EQ(control[3].hint, "");
  EXPECT_EQ(captions(control), (Lines{"#-1", translate(s, 98) + "#0", "-#-1", translate(s, 99) + "#1"}));
  // A caption row without an image of its own.
  EXPECT_EQ(s.surface.profileGroups[0].back().image, Image::None);
  EXPECT_EQ(s.surface.profileGroups[0].back().tag, 2);
  EXPECT_EQ(s.surface.profileGroups[2].size(), 1u);
  ASSERT_EQ(s.surface.adapterGroup.size(), 1u);
  EXPECT_EQ(s.surface.adapterGroup[0].kind, RibbonItem::Kind::AdapterCheck);

  // The second report line takes a translated caption, while the first keeps its field text "12".
  EXPECT_EQ(s.profile.reportLines, (std::vector<ReportLine>{{"12", "1", "a1", "B"}, {translate(s, 12), "", "a2", ""}}));
  ASSERT_EQ(s.profile.steps.size(), 1u);
  EXPECT_EQ(s.profile.steps[0].bytes, Bytes{7});
  EXPECT_EQ(s.profile.steps[0].next, 4);
  ASSERT_EQ(s.profile.handlers.size(), 1u);
  EXPECT_EQ(s.profile.handlers[0].patterns, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(s.profile.handlers[0].action, 1);
  EXPECT_EQ(s.profile.handlers[0].sequence, -1);
  // Each fault record keeps its number. The one with text 200 gets translate(s, 200), and the one
  // with an empty text field gets an empty string.
  EXPECT_EQ(s.profile.faults, (std::vector<Fault>{{0, translate(s, 200)}, {7, ""}}));
  ASSERT_EQ(s.profile.settings.size(), 1u);
  EXPECT_EQ(s.profile.settings[0].nameRow, "186");
  EXPECT_EQ(s.profile.settings[0].command, "3");

  // The memory grid is labelled in hexadecimal.
  EXPECT_EQ(s.grids.StringGrid2.rowCount(), 21);
  EXPECT_EQ(s.grids.StringGrid2.colCount(), 17);
  // Header cell 16 reads 0F and header row 20 reads 13, which are 15 and 19 in hexadecimal. The
  // labels count from zero after the corner cell.
  EXPECT_EQ(s.grids.StringGrid2.cell(16, 0), "0F");
  EXPECT_EQ(s.grids.StringGrid2.cell(0, 20), "13");
  // A completed load leaves no message box and clears both the load and version-request flags.
  EXPECT_TRUE(view.boxes.empty());
  EXPECT_FALSE(s.selection.loadInProgress);
  EXPECT_FALSE(s.selection.VersionRequestActive);
}

TEST_F(ProfileFixture, LoadingTwiceGivesTheSameTablesAndControls) {
  load(kFullProfile);
  const State first = s;
  // These edits must not survive a reload. The second load rebuilds from the text, so the profile
  // compares equal and XAxisColumn is back at 2.
  s.profile.columns[0].plotted = true;
  s.profile.XAxisColumn = 5;
  load(kFullProfile);
  EXPECT_TRUE(s.profile == first.profile);
  EXPECT_EQ(s.profile.XAxisColumn, 2);
  EXPECT_EQ(s.grids.StringGrid1.colCount(), first.grids.StringGrid1.colCount());
  for (size_t g = 0; g < 3; ++g)
    EXPECT_EQ(captions(s.surface.profileGroups[g]), captions(first.surface.profileGroups[g]));
}

TEST_F(ProfileFixture, ALoadReleasesTheChartLinesOfTheTableItReplaces) {
  load(kFullProfile);
  s.profile.columns[0].plotted = true;
  // Chart slot 3 is bound to a column of the old table. The reload must unbind it to -1, drop its
  // points and blank its name cell in StringGrid3.
  s.chart.SeriesColumns[3] = 1;
  s.chart.ChartSeries[3].push_back({1, 2});
  s.chart.StringGrid3.setCell(1, 3, "old name");
  load(kFullProfile);
  EXPECT_EQ(s.chart.SeriesColumns[3], -1);
  EXPECT_TRUE(s.chart.ChartSeries[3].empty());
  EXPECT_EQ(s.chart.StringGrid3.cell(1, 3), "");
}

TEST_F(ProfileFixture, TheRateRecordSetsOnlyStandardRatesAndNeverACustomOne) {
  const struct {
    const char* profile;
    int custom;
    int expected;
  } cases[] = {
      {"^02400|", 0, 2400}, {"^0256000|", 0, 9600}, {"^01000|", 0, 9600}, {"^V1|", 0, 9600}, {"^02400|", 10400, 9600},
  };
  // Only the 2400 case changes the rate. 256000, 1000, a text without a rate record, and a port
  // already holding a custom rate all keep the 9600 set here.
  for (const auto& c : cases) {
    port.setBaudRate(9600);
    port.setCustomBaudRate(c.custom);
    load(c.profile);
    EXPECT_EQ(port.baudRate(), c.expected) << c.profile;
  }
}

TEST_F(ProfileFixture, AnAnsweredProbeIsWrittenOnceAndLoggedOnce) {
  // The scripted answer has five bytes, but DeviceVersion keeps only the first four.
  answerProbes({3, 1, 14, 9, 0});
  load("^V1|", "air");
  EXPECT_EQ(written(), Lines{kProbe});
  EXPECT_EQ(s.device.DeviceVersion, (std::vector<int>{3, 1, 14, 9}));
  // The first log entry names the loaded profile after translate(s, 6).
  EXPECT_EQ(s.shell.Memo2.front().find(translate(s, 6) + "air") != std::string::npos, true);
  EXPECT_EQ(logLinesWith(translate(s, 8)), 1u);
  EXPECT_EQ(logLinesWith(translate(s, 8) + "3.1.14.9"), 1u);
  EXPECT_EQ(logLinesWith(translate(s, 7)), 0u);
  EXPECT_TRUE(port.Connected());
  EXPECT_FALSE(s.selection.VersionRequestActive);
}

TEST_F(ProfileFixture, ASilentUnitGetsFourProbesASecondApartAndVersionZero) {
  std::vector<int64_t> times;
  port.onWrite = [&](const Bytes& frame) {
    if (frame[1] == kOwnSender) times.push_back(loop.nowMs());
  };
  load("^V1|");
  EXPECT_EQ(written(), Lines(4, kProbe));
  EXPECT_EQ(times, (std::vector<int64_t>{0, 1000, 2000, 3000}));
  EXPECT_EQ(logLinesWith(translate(s, 7)), 1u);
  EXPECT_EQ(logLinesWith(translate(s, 8) + "0.0.0.0"), 1u);
  EXPECT_FALSE(s.surface.fixedGroupsVisible);
}

TEST_F(ProfileFixture, AnAnswerDuringTheLastWaitIsLoggedButNotUsed) {
  answerProbes({3, 1, 14, 9, 0}, 3500, 1);
  load("^V1|");
  EXPECT_EQ(written(), Lines(4, kProbe));
  EXPECT_EQ(logLinesWith(translate(s, 7)), 1u);
  EXPECT_EQ(logLinesWith(translate(s, 8) + "3.1.14.9"), 1u);
  EXPECT_EQ(logLinesWith(translate(s, 8) + "0.0.0.0"), 1u);
  EXPECT_FALSE(s.surface.fixedGroupsVisible);
}

TEST_F(ProfileFixture, TheFixedGroupsShowOnlyForTheirVersions) {
  const struct {
    Bytes version;
    bool shown;
  } cases[] = {
      {{3, 0, 14, 9, 0}, true}, {{3, 0, 14, 8, 0}, false}, {{2, 0, 19, 0, 0}, false}, {{2, 0, 20, 0, 0}, true},
      {{2, 0, 7, 0, 0}, true},  {{3, 0, 30, 0, 0}, true},  {{9, 0, 20, 0, 0}, true},  {{9, 0, 21, 0, 0}, false},
  };
  // Each case reloads with a fresh probe answer. The boundaries the cases show are 3.x.14.9 shown
  // but 3.x.14.8 not, 2.x.19 hidden but 2.x.20 and 2.x.7 shown, and 9.x.20 shown but 9.x.21 not.
  for (const auto& c : cases) {
    answerProbes(c.version);
    load("^V1|");
    EXPECT_EQ(s.surface.fixedGroupsVisible, c.shown) << toHex(c.version);
  }
}

TEST_F(ProfileFixture, AVoltageButtonReadsTheNominalVoltageDuringTheLoad) {
  answerProbes({3, 0, 14, 9, 0});
  load("^579|||||1||^5105|7||||0||^5108|8||||3||");
  EXPECT_EQ(written(1), (Lines{"AA 03 01 04 00 01 EC DD", "AA 03 01 04 04 11 E0 DE", "AA 03 01 04 00 00 2C 1C"}));
  // VoltageButton and FuelPumpButton hold button indices. The load turns those buttons into split
  // buttons with their own menus.
  EXPECT_EQ(s.surface.VoltageButton, 0);
  EXPECT_EQ(s.surface.profileGroups[0][1].kind, RibbonItem::Kind::VoltageSplit);
  EXPECT_EQ(s.surface.profileGroups[0][1].image, 71);
  // The voltage menu is a title item followed by entries. Their captions give the voltage, for
  // example "12 V", and the tags its value, for example 24 for the last.
  ASSERT_EQ(s.surface.voltageMenu.size(), 4u);
  EXPECT_TRUE(s.surface.voltageMenu[0].isTitle);
  EXPECT_EQ(s.surface.voltageMenu[0].caption, translate(s, 35));
  EXPECT_EQ(s.surface.voltageMenu[2].caption, "12 V");
  EXPECT_EQ(s.surface.voltageMenu[3].tag, 24);

  // The fuel pump joins the voltage button's group; its menu starts at x 100.
  EXPECT_EQ(s.surface.FuelPumpButton, 1);
  EXPECT_EQ(s.surface.FuelPumpChoice, 100);
  EXPECT_EQ(s.surface.profileGroups[0][2].kind, RibbonItem::Kind::FuelSplit);
  ASSERT_EQ(s.surface.fuelMenu.size(), 8u);
  // Fuel menu captions give a value with its unit and the x factor in parentheses. Only the entry
  // matching FuelPumpChoice, the last one at x 100, is marked.
  EXPECT_EQ(s.surface.fuelMenu[4].caption, "6.5 " + translate(s, 24) + " ( x 77 )");
  EXPECT_EQ(s.surface.fuelMenu[4].image, Image::None);
  EXPECT_EQ(s.surface.fuelMenu[7].caption, "x 100");
  EXPECT_EQ(s.surface.fuelMenu[7].image, Image::Marked);

  // The faults button waits for the fault codes.
  EXPECT_EQ(s.surface.profileGroups[2][1].caption, "---- ");
  EXPECT_EQ(s.surface.profileGroups[2][1].image, 37);

  // A profile without those buttons leaves no stale link to them.
  load("^598|1||||1||");
  // -1 stands for "no such button" in both links.
  EXPECT_EQ(s.surface.VoltageButton, -1);
  EXPECT_EQ(s.surface.FuelPumpButton, -1);
  EXPECT_TRUE(s.surface.fuelMenu.empty());
}

TEST_F(ProfileFixture, AProbeOnAPortThatWillNotOpenStopsTheLoadWithThePortError) {
  port.failOpen = true;
  // The probe's port error ends the load with nothing of the new profile kept. Every group is back
  // to a single item, one log line is written, the version request stays flagged, and
  // loadInProgress is cleared.
  EXPECT_THROW(load("^492|92|31|a1||^598|1||||1||"), PortError);
  EXPECT_TRUE(s.profile.columns.empty());
  EXPECT_EQ(s.profile.buttons.size(), 0u);
  for (const auto& group : s.surface.profileGroups) EXPECT_EQ(group.size(), 1u);
  EXPECT_TRUE(s.selection.VersionRequestActive);
  EXPECT_EQ(s.shell.Memo2.size(), 1u);
  EXPECT_FALSE(s.selection.loadInProgress);
  // Once the port opens, the same profile loads fully.
  port.failOpen = false;
  load("^492|92|31|a1||^598|1||||1||");
  EXPECT_EQ(s.profile.buttons.size(), 1u);
}

TEST_F(ProfileFixture, NoProfileChoiceOrLanguageSwitchWhileALoadRuns) {
  writeProfile("other", "^598|1||||1||");
  // At 500 ms, inside the probe waits, a profile choice and a language switch are tried. Both must
  // be ignored, so the name, language and buttons stay as they were and all four probes still go
  // out.
  loop.schedule(500, [&] {
    EXPECT_TRUE(s.selection.loadInProgress);
    comboboxProfilesSelect(core, "other");
    switchLanguage(core, 1);
  });
  s.selection.ProfileName = "test";
  load("^V1|");
  EXPECT_EQ(s.selection.ProfileName, "test");
  EXPECT_EQ(s.shell.LangIndex, 0);
  EXPECT_EQ(s.profile.buttons.size(), 0u);
  EXPECT_EQ(written(), Lines(4, kProbe));
  EXPECT_FALSE(s.selection.loadInProgress);
}

TEST_F(ProfileFixture, EmptyAndUnreadableFilesChangeNothing) {
  load("^598|1||||1||");
  const size_t logged = s.shell.Memo2.size();
  const size_t writes = port.writes.size();
  // A file with no bytes and one of only line breaks are both dropped before anything changes,
  // with no log line and no port write.
  load("");
  load("\r\n\n");
  EXPECT_EQ(s.profile.buttons.size(), 1u);
  EXPECT_EQ(s.shell.Memo2.size(), logged);
  EXPECT_EQ(port.writes.size(), writes);
  try {
    // A missing file throws ProfileError whose message holds the file name. The previously loaded
    // profile stays.
    loadProfile(core, textOf(dir / "missing.pfl"), "missing");
    FAIL() << "no error";
  } catch (const ProfileError& e) {
    EXPECT_NE(std::string(e.what()).find("missing.pfl"), std::string::npos);
  }
  EXPECT_EQ(s.profile.buttons.size(), 1u);
  EXPECT_FALSE(s.selection.loadInProgress);
}

}  // namespace
