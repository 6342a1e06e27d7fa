// The session kept against a crash, on the virtual clock: written every 30 s while rows arrive, offered at
// the next start, opened or discarded, removed at a normal end.
#include <fstream>

#include "control/Recordings.h"
#include "control/Recovery.h"
#include "profiles/ProfileFixture.h"
#include "recording/RecordingReader.h"

using namespace varmex;
using namespace varmex::test;

namespace {

namespace fs = std::filesystem;

const std::string kWatchProfile =
    "^492|92|31|(a1*256+a2)/10||\n"
    "^815|1|||\n";

struct RecoveryFixture : ProfileFixture {
  fs::path folder = dir / "sessions";
  std::string own;

  RecoveryFixture() {
    fs::create_directories(folder);
    keepSessionsIn(core, textOf(folder), "20240601-120000-000");
    own = s.recording.recoveryFile;
  }

  void status(int decivolts) {
    port.receive(
        buildCommandFrame(0x02, 0x0F, {static_cast<uint8_t>(decivolts >> 8), static_cast<uint8_t>(decivolts)}));
    loop.processEvents();
  }

  void watch() {
    port.Open();
    answerProbes({2, 1, 20, 3, 0});  // more than four bytes: the numbers as they stand
    load(kWatchProfile, "Watch");
  }

  // The table the kept file holds; empty when there is no file.
  std::vector<std::string> keptVoltages() const {
    Recording r;
    std::string reason;
    if (readRecordingFile(own, r, reason) != RecordingProblem::None) return {};
    std::vector<std::string> out;
    for (int row = 2; row < r.table.rowCount(); ++row) out.push_back(r.table.cell(1, row));
    return out;
  }

  std::string leave(const std::string& stamp) {
    const fs::path p = folder / ("unsaved-session-" + stamp + ".data");
    std::ofstream(p, std::ios::binary) << " Watch;;Varmex Test 1.17.3.0;Voltage;;" << stamp << "\r\n";
    return textOf(p);
  }

  size_t logLines() const { return s.shell.Memo2.size(); }
};

TEST_F(RecoveryFixture, TheSessionIsKeptEvery30SecondsWhileRowsArrive) {
  EXPECT_EQ(pathOf(own).filename(), "unsaved-session-20240601-120000-000.data");
  watch();
  loop.advance(31000);  // a profile but no rows yet: nothing to keep
  EXPECT_FALSE(fs::exists(pathOf(own)));

  status(125);
  status(121);
  loop.advance(29000);  // the 60 s tick
  EXPECT_EQ(keptVoltages(), (std::vector<std::string>{"12.5", "12.1"}));

  fs::remove(pathOf(own));
  loop.advance(30000);  // nothing arrived since: not written again
  EXPECT_FALSE(fs::exists(pathOf(own)));
  status(118);
  loop.advance(30000);
  EXPECT_EQ(keptVoltages(), (std::vector<std::string>{"12.5", "12.1", "11.8"}));
}

TEST_F(RecoveryFixture, ALoadedRecordingOrNoProfileKeepsNothing) {
  s.grids.StringGrid1 = TextGrid(5, 2);  // rows, but no profile that could have sent them
  loop.advance(30000);
  EXPECT_FALSE(fs::exists(pathOf(own)));

  watch();
  status(125);
  Recording r;
  ASSERT_EQ(parseRecording(" P1;;V;T;1;2;3\r\n", r), RecordingProblem::None);
  ASSERT_TRUE(loadRecording(core, std::move(r), "p.data"));
  loop.advance(60000);
  EXPECT_FALSE(fs::exists(pathOf(own)));
}

TEST_F(RecoveryFixture, AFailureToKeepTheSessionIsLoggedOnce) {
  keepSessionsIn(core, textOf(folder / "gone"), "20240601-120000-000");
  watch();
  status(125);
  const size_t before = logLines();
  loop.advance(30000);
  ASSERT_EQ(logLines(), before + 1);
  EXPECT_NE(s.shell.Memo2.back().find("The session cannot be kept in case the program ends abnormally: "),
            std::string::npos);
  EXPECT_NE(s.shell.Memo2.back().find("gone"), std::string::npos);
  status(121);
  loop.advance(30000);
  EXPECT_EQ(logLines(), before + 1);
}

TEST_F(RecoveryFixture, SessionsLeftBehindAreOfferedNewestFirstUntilOpenedOrDiscarded) {
  const std::string older = leave("20240530-080000-000");
  const std::string newer = leave("20240531-090000-000");
  std::ofstream(folder / "notes.data") << "x";
  std::ofstream(pathOf(own)) << "this run's own";

  offerUnsavedSession(core);
  EXPECT_EQ(s.recording.offeredSession, newer);
  EXPECT_EQ(s.shell.Memo2.back(), "00:00:00  The last session did not end normally. Its data was kept: " + newer);

  discardUnsavedSession(core);
  EXPECT_FALSE(fs::exists(pathOf(newer)));
  EXPECT_EQ(s.shell.Memo2[s.shell.Memo2.size() - 2], "00:00:00  Unsaved session deleted: " + newer);
  EXPECT_EQ(s.recording.offeredSession, older);

  // Opened: it stays on disk until this run ends normally, and is offered no more.
  unsavedSessionOpened(core);
  EXPECT_TRUE(s.recording.offeredSession.empty());
  EXPECT_TRUE(fs::exists(pathOf(older)));
  offerUnsavedSession(core);
  EXPECT_TRUE(s.recording.offeredSession.empty());

  endSession(core);
  EXPECT_FALSE(fs::exists(pathOf(older)));
  EXPECT_FALSE(fs::exists(pathOf(own)));
  EXPECT_TRUE(fs::exists(folder / "notes.data"));
}

}  // namespace
