/*
 * Checks how the profile combo box is filled from a folder of .pfl files, and what choosing an
 * entry or switching the language does. Each test writes files into the fixture's folder. It then
 * calls fillProfileList, switchLanguage or comboboxProfilesSelect on core and inspects the state
 * s, the port fake and the view. In every case here the list starts with the translate(s, 46)
 * entry, followed by profile names without their extension.
 */
#include <filesystem>
#include <fstream>

#include "ProfileFixture.h"

using namespace varmex;
using namespace varmex::test;

namespace {

using Lines = std::vector<std::string>;

TEST_F(ProfileFixture, TheListHoldsTheAutoSearchEntryThenTheFilesByNameIgnoringCase) {
  // The expected list keeps "notes" from notes.txt but has no entry for the directory Sub.pfl.
  for (const char* name : {"C.pfl", "b.pfl", "A.pfl", "notes.txt"}) std::ofstream(dir / name) << "x";
  std::filesystem::create_directory(dir / "Sub.pfl");
  fillProfileList(core, testFolder.text());
  EXPECT_EQ(s.selection.comboboxProfiles, (Lines{translate(s, 46), "A", "b", "C", "notes"}));
  EXPECT_EQ(s.selection.comboboxText, "");
  EXPECT_EQ(view.listChanges, 1);

  // A folder argument that names a directory with a profile-like name, or nothing at all, leaves
  // only the first entry.
  for (const auto& other : {dir / "Sub.pfl", dir / "missing"}) {
    fillProfileList(core, textOf(other));
    EXPECT_EQ(s.selection.comboboxProfiles, Lines{translate(s, 46)}) << other;
  }
}

TEST_F(ProfileFixture, TheListFollowsTheFileSystemOrderOfTheWholeFileNames) {
  // In the expected order the name with a space after the stem comes first, then the one with '-',
  // then the bare stem, since ' ' and '-' sort before '.' in the whole file names. '_' lands after
  // 'Z', and the Cyrillic names follow the Latin ones with their case ignored.
  for (const char* name : {"Calda.pfl", "Calda-6.pfl", "Calda 2.pfl", "_x.pfl", "Zeta.pfl", "Бв.pfl", "ав.pfl"})
    std::ofstream(dir / pathOf(name)) << "x";
  fillProfileList(core, testFolder.text());
  EXPECT_EQ(s.selection.comboboxProfiles,
            (Lines{translate(s, 46), "Calda 2", "Calda-6", "Calda", "Zeta", "_x", "ав", "Бв"}));
}

TEST_F(ProfileFixture, TheUsersOwnProfilesJoinTheListAndWinOverAShippedOneOfTheSameName) {
  // writeProfile puts Air and Both in the shipped folder dir. The user folder gets a Both.pfl with
  // two button records and a Mine.pfl.
  const std::filesystem::path own = dir / pathOf("Мои профили");
  std::filesystem::create_directories(own);
  writeProfile("Air", "^598|1||||1||");
  writeProfile("Both", "^598|1||||1||");
  std::ofstream(own / "Both.pfl", std::ios::binary) << pfl("^598|1||||1||^599|3||||2||");
  std::ofstream(own / "Mine.pfl", std::ios::binary) << pfl("^598|1||||1||");
  core.userProfilesDir = textOf(own);

  // The rebuild done by switchLanguage is what picks up the userProfilesDir set just before.
  switchLanguage(core, 0);
  EXPECT_EQ(s.selection.comboboxProfiles, (Lines{translate(s, 46), "Air", "Both", "Mine"}));
  EXPECT_EQ(profilePath(core, "Both"), textOf(own / "Both.pfl"));
  EXPECT_EQ(profilePath(core, "Air"), textOf(dir / "Air.pfl"));
  comboboxProfilesSelect(core, "Both");
  EXPECT_EQ(s.profile.buttons.size(), 2u);  // the user's file, not the shipped one

  // A user folder that is gone leaves the shipped profiles.
  std::filesystem::remove_all(own);
  // Without the user folder, Mine drops out and Both resolves to the shipped file again.
  switchLanguage(core, 0);
  EXPECT_EQ(s.selection.comboboxProfiles, (Lines{translate(s, 46), "Air", "Both"}));
  EXPECT_EQ(profilePath(core, "Both"), textOf(dir / "Both.pfl"));
}

TEST_F(ProfileFixture, ChoosingAProfileLoadsItWithoutTheCustomRate) {
  // The profile's rate record sets 9600, and the 10400 custom rate set below must be cleared by
  // the selection.
  writeProfile("Air", "^09600|^598|1||||1||");
  port.setBaudRate(2400);
  port.setCustomBaudRate(10400);
  comboboxProfilesSelect(core, "Air");
  EXPECT_EQ(s.selection.ProfileName, "Air");
  EXPECT_EQ(port.customBaudRate(), 0);
  EXPECT_EQ(port.baudRate(), 9600);
  EXPECT_EQ(s.profile.buttons.size(), 1u);
  // The log holds exactly one line with translate(s, 6) followed by the profile name.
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
  // Selecting the first entry's own text only puts translate(s, 45) in the tray and the log. It
  // writes nothing to the port and loads no buttons, even though Air was the current name.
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
  // After the switch, both the list's first entry and the reload's log line use language 1's
  // texts.
  EXPECT_EQ(s.selection.comboboxProfiles, (Lines{translateIn(1, 46), "Air"}));
  EXPECT_EQ(logLinesWith(translateIn(1, 6) + "Air"), 1u);
  EXPECT_EQ(s.surface.profileGroups[0][1].caption, translateIn(1, 98));
}

}  // namespace
