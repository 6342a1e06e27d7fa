// The session kept against a crash, on the virtual clock: written every 30 s while rows arrive, off the window's
// thread; locked for the life of its run, so another instance neither offers nor deletes it; offered at the next
// start, opened or discarded; removed at a normal end, kept at an end without asking.
#include <fstream>
#include <future>
#include <thread>

#include "control/Recordings.h"
#include "control/Recovery.h"
#include "core/AtomicFile.h"
#include "profiles/ProfileFixture.h"
#include "recording/RecordingReader.h"

using namespace varmex;
using namespace varmex::test;

namespace {

namespace fs = std::filesystem;

const std::string kWatchProfile =
    "^492|92|31|(a1*256+a2)/10||\n"
    "^815|1|||\n";

std::string readAll(const std::string& path) {
  std::ifstream in(pathOf(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct RecoveryFixture : ProfileFixture {
  fs::path folder = dir / "sessions";
  SessionKeeper& sessions = program.sessions;
  std::string own;

  RecoveryFixture() {
    fs::create_directories(folder);
    sessions.keepSessionsIn(textOf(folder), "20240601-120000-000");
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

  // The recovery timer's ticks over `ms`, and the writes they handed over done.
  void advance(int ms) {
    loop.advance(ms);
    sessions.waitForWrites();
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
  advance(31000);  // a profile but no rows yet: nothing to keep
  EXPECT_FALSE(fs::exists(pathOf(own)));

  status(125);
  status(121);
  advance(29000);  // the 60 s tick
  EXPECT_EQ(keptVoltages(), (std::vector<std::string>{"12.5", "12.1"}));

  fs::remove(pathOf(own));
  advance(30000);  // nothing arrived since: not written again
  EXPECT_FALSE(fs::exists(pathOf(own)));
  status(118);
  advance(30000);
  EXPECT_EQ(keptVoltages(), (std::vector<std::string>{"12.5", "12.1", "11.8"}));
  // The text is kept a row at a time, and the file is the one Save writes, byte for byte.
  EXPECT_EQ(readAll(own), recordingOfLiveTable(core));
  // A Clear starts the text again.
  btnClearClick(core);
  status(110);
  advance(30000);
  EXPECT_EQ(keptVoltages(), (std::vector<std::string>{"11"}));
  EXPECT_EQ(readAll(own), recordingOfLiveTable(core));
}

// The window's thread only hands the rows over: the tick returns while the disk is still busy with them.
TEST_F(RecoveryFixture, TheWriteRunsOffTheWindowsThread) {
  std::promise<void> diskFree;
  std::shared_future<void> freed = diskFree.get_future().share();
  std::promise<std::thread::id> writerThread;
  sessions.setWriteFunction(
      [&, freed](const std::string& path, const std::vector<std::string_view>& pieces, std::string& error) {
        writerThread.set_value(std::this_thread::get_id());
        freed.wait();
        return writeFileAtomically(path, pieces, error);
      });
  sessions.keepSessionsIn(textOf(folder), "20240601-120000-000");
  watch();
  status(125);
  loop.advance(30000);  // the tick hands the table over and returns though the write cannot end yet
  EXPECT_NE(writerThread.get_future().get(), std::this_thread::get_id());
  EXPECT_FALSE(fs::exists(pathOf(own)));
  status(121);  // the window goes on meanwhile
  diskFree.set_value();
  sessions.waitForWrites();
  EXPECT_EQ(keptVoltages(), (std::vector<std::string>{"12.5"}));
}

TEST_F(RecoveryFixture, ALoadedRecordingOrNoProfileKeepsNothing) {
  s.grids.StringGrid1 = TextGrid(5, 2);  // rows, but no profile that could have sent them
  advance(30000);
  EXPECT_FALSE(fs::exists(pathOf(own)));

  watch();
  status(125);
  Recording r;
  ASSERT_EQ(parseRecording(" P1;;V;T;1;2;3\r\n", r), RecordingProblem::None);
  ASSERT_TRUE(loadRecording(core, std::move(r), "p.data"));
  advance(60000);
  EXPECT_FALSE(fs::exists(pathOf(own)));
}

TEST_F(RecoveryFixture, AFailureToKeepTheSessionIsLoggedOnce) {
  sessions.keepSessionsIn(textOf(folder / "gone"), "20240601-120000-000");
  watch();
  status(125);
  const size_t before = logLines();
  advance(30000);
  ASSERT_EQ(logLines(), before + 1);
  EXPECT_NE(s.shell.Memo2.back().find("The session cannot be kept in case the program ends abnormally: "),
            std::string::npos);
  EXPECT_NE(s.shell.Memo2.back().find("gone"), std::string::npos);
  status(121);
  advance(30000);
  EXPECT_EQ(logLines(), before + 1);
}

TEST_F(RecoveryFixture, SessionsLeftBehindAreOfferedNewestFirstUntilOpenedOrDiscarded) {
  const std::string older = leave("20240530-080000-000");
  const std::string newer = leave("20240531-090000-000");
  std::ofstream(folder / "notes.data") << "x";
  std::ofstream(pathOf(own)) << "this run's own";

  sessions.offerUnsavedSession();
  EXPECT_EQ(s.recording.offeredSession, newer);
  EXPECT_EQ(s.shell.Memo2.back(), "00:00:00  The last session did not end normally. Its data was kept: " + newer);

  sessions.discardUnsavedSession();
  EXPECT_FALSE(fs::exists(pathOf(newer)));
  EXPECT_EQ(s.shell.Memo2[s.shell.Memo2.size() - 2], "00:00:00  Unsaved session deleted: " + newer);
  EXPECT_EQ(s.recording.offeredSession, older);

  // Opened: it stays on disk and is offered no more.
  Recording r;
  ASSERT_EQ(parseRecording(readAll(older), r), RecordingProblem::None);
  ASSERT_TRUE(loadRecording(core, std::move(r), older, "Watch_30.05.2024", RecordingOrigin::UnsavedSession));
  sessions.unsavedSessionOpened();
  EXPECT_TRUE(s.recording.offeredSession.empty());
  EXPECT_TRUE(hasUnsavedRows(s));
  sessions.offerUnsavedSession();
  EXPECT_TRUE(s.recording.offeredSession.empty());

  // A normal end does not take it: its rows were neither saved nor discarded.
  EXPECT_EQ(sessions.endSession(false), "");
  EXPECT_TRUE(fs::exists(pathOf(older)));
  EXPECT_FALSE(fs::exists(pathOf(own)));
  EXPECT_TRUE(fs::exists(folder / "notes.data"));
}

// Once the rows of an opened session are saved, or the user gives them up, its file goes.
TEST_F(RecoveryFixture, AnOpenedSessionGoesWhenItsRowsAreSavedOrDiscarded) {
  for (const bool save : {true, false}) {
    const std::string left = leave(save ? "20240530-080000-000" : "20240531-080000-000");
    sessions.offerUnsavedSession();
    ASSERT_EQ(s.recording.offeredSession, left);
    Recording r;
    ASSERT_EQ(parseRecording(readAll(left), r), RecordingProblem::None);
    ASSERT_TRUE(loadRecording(core, std::move(r), left, "Watch", RecordingOrigin::UnsavedSession));
    sessions.unsavedSessionOpened();
    ASSERT_TRUE(hasUnsavedRows(s));
    if (save)
      recordingSaved(core, textOf(dir / "kept.data"), tableMark(s));
    else
      discardUnsavedRows(core);
    EXPECT_FALSE(hasUnsavedRows(s));
    EXPECT_FALSE(fs::exists(pathOf(left)));
  }
  EXPECT_EQ(s.shell.Memo2.back(),
            "00:00:00  Unsaved session deleted: " + textOf(folder / "unsaved-session-20240531-080000-000.data"));
}

// Two instances on two adapters are a normal case: each keeps its own session, and neither offers, deletes or
// writes the other's while it runs.
TEST_F(RecoveryFixture, ASessionAnotherInstanceRunsIsLeftAlone) {
  struct Instance {
    FakePort port;
    VirtualEventLoop loop;
    View view;
    Program program;
    explicit Instance(const fs::path& profiles) : program(port, loop, view, textOf(profiles)) {}
  };
  auto running = std::make_unique<Instance>(dir);
  running->program.sessions.keepSessionsIn(textOf(folder), "20240601-110000-000");
  const std::string itsFile = running->program.state().recording.recoveryFile;
  std::ofstream(pathOf(itsFile), std::ios::binary) << " Watch;;Varmex Test 1.17.3.0;Voltage;;12.5\r\n";  // its last tick

  sessions.offerUnsavedSession();
  EXPECT_EQ(s.recording.offeredSession, "");
  // One started in the same millisecond takes a name of its own.
  Instance twin(dir);
  twin.program.sessions.keepSessionsIn(textOf(folder), "20240601-110000-000");
  EXPECT_EQ(pathOf(twin.program.state().recording.recoveryFile).filename(),
            "unsaved-session-20240601-110000-000-2.data");

  // It crashes: the system releases its lock, and what it left is offered, by one instance at a time.
  running.reset();
  ASSERT_TRUE(fs::exists(pathOf(itsFile)));
  sessions.offerUnsavedSession();
  EXPECT_EQ(s.recording.offeredSession, itsFile);
  twin.program.sessions.offerUnsavedSession();
  EXPECT_EQ(twin.program.state().recording.offeredSession, "");

  // One that crashed before it kept a row leaves only its lock file, which goes at the next look.
  auto rowless = std::make_unique<Instance>(dir);
  rowless->program.sessions.keepSessionsIn(textOf(folder), "20240601-100000-000");
  const std::string itsLock = sessionLockFile(rowless->program.state().recording.recoveryFile);
  ASSERT_TRUE(fs::exists(pathOf(itsLock)));
  sessions.offerUnsavedSession();
  EXPECT_TRUE(fs::exists(pathOf(itsLock)));  // still running
  rowless.reset();
  sessions.offerUnsavedSession();
  EXPECT_FALSE(fs::exists(pathOf(itsLock)));
}

// An end that cannot ask (a signal) writes the unsaved rows now and leaves the file for the next start; a
// normal end removes it.
TEST_F(RecoveryFixture, AnEndWithoutAskingKeepsTheUnsavedRows) {
  watch();
  status(125);
  advance(30000);
  status(121);  // after the last tick
  EXPECT_EQ(sessions.endSession(true), own);
  EXPECT_EQ(keptVoltages(), (std::vector<std::string>{"12.5", "12.1"}));
  EXPECT_FALSE(fs::exists(pathOf(sessionLockFile(own))));

  sessions.keepSessionsIn(textOf(folder), "20240601-130000-000");
  sessions.offerUnsavedSession();
  EXPECT_EQ(s.recording.offeredSession, own);

  // Saved rows leave nothing to keep.
  recordingSaved(core, textOf(dir / "saved.data"), tableMark(s));
  const std::string second = s.recording.recoveryFile;
  advance(30000);
  EXPECT_EQ(sessions.endSession(true), "");
  EXPECT_FALSE(fs::exists(pathOf(second)));
}

}  // namespace
