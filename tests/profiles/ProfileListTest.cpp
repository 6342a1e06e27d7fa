#include <filesystem>
#include <fstream>

#include "ProfileFixture.h"

using namespace varmex;
using namespace varmex::test;

namespace {

using Lines = std::vector<std::string>;

TEST_F(ProfileFixture, TheListHoldsTheAutoSearchEntryThenTheFilesByNameIgnoringCase) {
  for (const char* name : {"C.pfl", "b.pfl", "A.pfl", "notes.txt"}) std::ofstream(dir / name) << "x";
  std::filesystem::create_directory(dir / "Sub.pfl");
  fillProfileList(core, dir.string());
  EXPECT_EQ(s.selection.comboboxProfiles, (Lines{translate(s, 46), "A", "b", "C", "notes"}));
  EXPECT_EQ(s.selection.comboboxText, "");
  EXPECT_EQ(view.listChanges, 1);

  for (const auto& folder : {dir / "Sub.pfl", dir / "missing"}) {
    fillProfileList(core, folder.string());
    EXPECT_EQ(s.selection.comboboxProfiles, Lines{translate(s, 46)}) << folder;
  }
}

TEST_F(ProfileFixture, TheListFollowsTheFileSystemOrderOfTheWholeFileNames) {
  for (const char* name : {"Calda.pfl", "Calda-6.pfl", "Calda 2.pfl", "_x.pfl", "Zeta.pfl", "Бв.pfl", "ав.pfl"})
    std::ofstream(dir / name) << "x";
  fillProfileList(core, dir.string());
  EXPECT_EQ(s.selection.comboboxProfiles,
            (Lines{translate(s, 46), "Calda 2", "Calda-6", "Calda", "Zeta", "_x", "ав", "Бв"}));
}

TEST_F(ProfileFixture, ChoosingAProfileLoadsItWithoutTheCustomRate) {
  writeProfile("Air", "^09600|^598|1||||1||");
  port.setBaudRate(2400);
  port.setCustomBaudRate(10400);
  comboboxProfilesSelect(core, "Air");
  EXPECT_EQ(s.selection.ProfileName, "Air");
  EXPECT_EQ(port.customBaudRate(), 0);
  EXPECT_EQ(port.baudRate(), 9600);
  EXPECT_EQ(s.profile.buttons.size(), 1u);
  EXPECT_EQ(logLinesWith(translate(s, 6) + "Air"), 1u);

  // An empty choice does nothing; a vanished file reports itself with the name already taken.
  comboboxProfilesSelect(core, "");
  EXPECT_EQ(s.selection.ProfileName, "Air");
  EXPECT_THROW(comboboxProfilesSelect(core, "Gone"), ProfileError);
  EXPECT_EQ(s.selection.ProfileName, "Gone");
}

TEST_F(ProfileFixture, ChoosingAutoSearchOnlyAnnouncesTheSearch) {
  writeProfile("Air", "^598|1||||1||");
  s.selection.ProfileName = "Air";
  comboboxProfilesSelect(core, translate(s, 46));
  EXPECT_EQ(view.trayTexts, Lines{translate(s, 45)});
  EXPECT_EQ(logLinesWith(translate(s, 45)), 1u);
  EXPECT_TRUE(port.writes.empty());
  EXPECT_EQ(s.profile.buttons.size(), 0u);
}

TEST_F(ProfileFixture, ALanguageSwitchRebuildsTheListAndReloadsTheProfile) {
  writeProfile("Air", "^598|1||||1||");
  comboboxProfilesSelect(core, "Air");
  switchLanguage(core, 1);
  EXPECT_EQ(s.selection.comboboxProfiles, (Lines{translateIn(1, 46), "Air"}));
  EXPECT_EQ(logLinesWith(translateIn(1, 6) + "Air"), 1u);
  EXPECT_EQ(s.surface.profileGroups[0][1].caption, translateIn(1, 98));
}

}  // namespace
