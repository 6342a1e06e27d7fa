// Saving the live table and loading a recording back, through the handlers the window calls.
#include "control/Recordings.h"
#include "profiles/ProfileFixture.h"
#include "recording/RecordingReader.h"

using namespace varmex;
using namespace varmex::test;
using namespace std::string_literals;

namespace {

// Voltage from two bytes, the stage as text rows, and a handler that starts a row per status frame.
const std::string kWatchProfile =
    "^492|92|31|(a1*256+a2)/10||\n"
    "^480|80||a3,261,263||\n"
    "^815|1|||\n";

struct RecordingFixture : ProfileFixture {
  // A status frame (command 15 from the unit) with voltage and stage.
  void status(int decivolts, int stage) {
    port.receive(buildCommandFrame(
        0x02, 0x0F, {static_cast<uint8_t>(decivolts >> 8), static_cast<uint8_t>(decivolts), uint8_t(stage)}));
    loop.processEvents();
  }

  void watchWithRows() {
    port.Open();
    answerProbes({2, 1, 20, 3, 0});     // more than four bytes: the numbers as they stand
    s.selection.ProfileName = "Watch";  // chosen in the list, as the window does before the load
    load(kWatchProfile, "Watch");
    status(125, 0);
    status(121, 1);
  }

  static Recording parsedText(const std::string& text) {
    Recording r;
    EXPECT_EQ(parseRecording(text, r), RecordingProblem::None);
    return r;
  }

  std::vector<std::string> lastLog(size_t n) const {
    const auto& memo = s.shell.Memo2;
    return {memo.end() - static_cast<std::ptrdiff_t>(std::min(n, memo.size())), memo.end()};
  }
};

TEST_F(RecordingFixture, SavingWritesTheHeadAndEveryRowOfTheTable) {
  s.selection.ProfileName = "P1";
  s.device.DeviceVersion = {6, 3, 1, 2};
  TextGrid& t = s.grids.StringGrid1 = TextGrid(2, 3);
  t.setCell(1, 0, "T"), t.setCell(2, 0, "U"), t.setCell(1, 1, "20"), t.setCell(2, 1, "13.5");
  EXPECT_EQ(recordingOfLiveTable(core), " P1;6.3.1.2;Varmex Test 1.17.3.0;T^U;20^13.5\r\n");
  s.device.DeviceVersion.clear();
  EXPECT_EQ(recordingOfLiveTable(core), " P1;;Varmex Test 1.17.3.0;T^U;20^13.5\r\n");

  recordingSaved(core, "/data/P1_31.05.2024.data", tableMark(s));
  EXPECT_EQ(s.shell.Memo2.back(), "00:00:00  Data has been saved: /data/P1_31.05.2024.data");
}

TEST_F(RecordingFixture, ASavedSessionLoadsBackIntoTheSameTable) {
  watchWithRows();
  const TextGrid live = s.grids.StringGrid1;
  ASSERT_EQ(live.rowCount(), 4);
  ASSERT_EQ(live.cell(1, 3), "12.1");
  Recording r = parsedText(recordingOfLiveTable(core));
  EXPECT_EQ(r.profileField, " Watch");
  EXPECT_EQ(r.versionField, "2.1.20.3");
  ASSERT_TRUE(loadRecording(core, std::move(r), "watch.data"));
  for (int row = 0; row < live.rowCount(); ++row)
    for (int c = 0; c < live.colCount(); ++c) EXPECT_EQ(s.grids.StringGrid1.cell(c, row), live.cell(c, row));
  EXPECT_EQ(s.grids.StringGrid1.rowCount(), live.rowCount());
  EXPECT_EQ(s.grids.StringGrid1.colCount(), live.colCount());
}

TEST_F(RecordingFixture, LoadingLogsTheHeadReplacesTheTableAndLeavesTheProfileAndPort) {
  watchWithRows();
  s.grids.StringGrid2.setCell(3, 2, "7F");
  const int resets = view.liveTableResets;
  ASSERT_TRUE(loadRecording(core, parsedText(" P1;6.3.1.2;Varmex Test 1.17.3.0;T^U;20^13.5\r\n"), "/tmp/P1.data"));

  EXPECT_EQ(lastLog(5), (std::vector<std::string>{"", "00:00:00  Data has been loaded: /tmp/P1.data",
                                                  "00:00:00  Profile name:  P1", "00:00:00  Device version: 6.3.1.2",
                                                  "00:00:00  Firmware version: Varmex Test 1.17.3.0"}));
  const TextGrid& t = s.grids.StringGrid1;
  EXPECT_EQ(t.rowCount(), 2);
  EXPECT_EQ(t.colCount(), 3);
  EXPECT_EQ(t.cell(1, 0), "T");
  EXPECT_EQ(t.cell(2, 1), "13.5");
  EXPECT_EQ(s.grids.liveColumnWidths, (std::vector<int>{0, 28, 28}));
  EXPECT_EQ(s.profile.columns, (std::vector<ProfileColumn>{{0, "T", "", "", false}, {0, "U", "", "", false}}));
  EXPECT_TRUE(s.profile.handlers.empty());
  EXPECT_EQ(s.profile.XAxisColumn, 2);
  EXPECT_GT(view.liveTableResets, resets);
  // The memory grid is emptied and labelled again.
  EXPECT_EQ(s.grids.StringGrid2.cell(3, 2), "");
  EXPECT_EQ(s.grids.StringGrid2.cell(16, 0), "0F");
  EXPECT_EQ(s.grids.StringGrid2.cell(0, 20), "13");
  EXPECT_FALSE(port.Connected());
  EXPECT_EQ(s.shell.portButtonCaptionRow, 56);  // "Open" at once, not at the next tick
  // Loading is for viewing: the profile's name and the unit's version stay, and frames fill nothing.
  EXPECT_EQ(s.selection.ProfileName, "Watch");
  EXPECT_EQ(s.device.DeviceVersion, (std::vector<int>{2, 1, 20, 3}));
  port.Open();
  status(130, 1);
  EXPECT_EQ(t.rowCount(), 2);
}

TEST_F(RecordingFixture, TheHeadFieldsAloneEmptyTheTable) {
  watchWithRows();
  ASSERT_TRUE(loadRecording(core, parsedText(" P1;;Varmex Test 1.17.3.0\r\n"), "head.data"));
  EXPECT_EQ(s.grids.StringGrid1.rowCount(), 2);
  EXPECT_EQ(s.grids.StringGrid1.colCount(), 1);
  EXPECT_TRUE(s.profile.columns.empty());
  EXPECT_EQ(lastLog(1), (std::vector<std::string>{"00:00:00  Firmware version: Varmex Test 1.17.3.0"}));
}

// A recording made elsewhere and saved again here is the same recording: its own profile, version and program,
// and its own name, until live rows replace it.
TEST_F(RecordingFixture, ALoadedRecordingKeepsItsOwnHeadAndNameUntilLiveRowsReplaceIt) {
  watchWithRows();
  const std::string file = " Calda-6;6.2.0.4;Varmex Test 1.16.0.0;T^U;20^13.5;21^13.4\r\n";
  ASSERT_TRUE(loadRecording(core, parsedText(file), "/data/Calda-6_13.12.2026.data", "Calda-6_13.12.2026"));
  EXPECT_EQ(recordingOfLiveTable(core), file);
  ASSERT_NE(shownRecording(s), nullptr);
  EXPECT_EQ(shownRecording(s)->name, "Calda-6_13.12.2026");
  EXPECT_FALSE(hasUnsavedRows(s));  // it is a file already

  // A profile chosen again: the table is the unit's, and so are the head fields.
  watchWithRows();
  EXPECT_EQ(shownRecording(s), nullptr);
  EXPECT_TRUE(recordingOfLiveTable(core).starts_with(" Watch;2.1.20.3;Varmex Test 1.17.3.0;"));
}

// How a file was read, where it was not as this program writes it, is said in the log after the head.
TEST_F(RecordingFixture, TheLogSaysHowAFileWasRead) {
  Recording r;
  ASSERT_EQ(parseRecording(" Druck;;V;Druck \xE4^L\xFC\x66ter;1^2\0\0\0"s, r, nullptr, LegacyCodePage::Windows1251),
            RecordingProblem::None);
  ASSERT_TRUE(loadRecording(core, std::move(r), "old.data"));
  EXPECT_EQ(lastLog(4),
            (std::vector<std::string>{"00:00:00  Firmware version: V",
                                      "00:00:00  The file is not UTF-8; it was read in the code page Windows-1252.",
                                      "00:00:00  The file ends without a line end; its last row was read as it stands.",
                                      "00:00:00  The NUL bytes after the end of the data were left out."}));
  EXPECT_EQ(s.grids.StringGrid1.cell(1, 0), "Druck ä");
}

// Rows the unit sends are unsaved until a save of them ends; rows that arrive during the save stay unsaved.
TEST_F(RecordingFixture, RowsAreUnsavedUntilASaveOfThemEnds) {
  watchWithRows();
  EXPECT_EQ(s.grids.unsavedRows, 2);
  const TableMark saving = tableMark(s);
  status(118, 0);  // while the file is written
  recordingSaved(core, "/data/w.data", saving);
  EXPECT_EQ(s.grids.unsavedRows, 1);
  recordingSaved(core, "/data/w.data", tableMark(s));
  EXPECT_FALSE(hasUnsavedRows(s));

  // A save of a table that has gone since counts for nothing.
  status(117, 0);
  const TableMark old = tableMark(s);
  btnClearClick(core);
  status(116, 0);
  recordingSaved(core, "/data/w.data", old);
  EXPECT_EQ(s.grids.unsavedRows, 1);
  // A profile load starts a table of its own.
  watchWithRows();
  EXPECT_EQ(s.grids.unsavedRows, 2);
}

TEST_F(RecordingFixture, NothingChangesWhileAProfileLoads) {
  watchWithRows();
  const size_t lines = s.shell.Memo2.size();
  s.selection.loadInProgress = true;
  EXPECT_FALSE(loadRecording(core, parsedText(" P1;;V;T;1\r\n"), "p.data"));
  EXPECT_EQ(s.grids.StringGrid1.rowCount(), 4);
  EXPECT_EQ(s.shell.Memo2.size(), lines);
  EXPECT_TRUE(port.Connected());
}

}  // namespace
