// Apply, the retries of Timer4 and the watcher's notices, on the virtual clock.
#include "settings/SettingsEditing.h"
#include "settings/SettingsFixture.h"
#include "settings/SettingsPage.h"
#include "settings/SettingsWrite.h"

using namespace varmex;
using namespace varmex::test;

namespace {

struct SettingsWrite : SettingsFixture {
  // How many settings answers the unit leaves unanswered before it answers a write; -1: it never answers.
  int silentWrites = -1;
  int writesSeen = 0;

  void unitAnswersWrites() {
    port.onWrite = [this](const Bytes& frame) {
      if (frame.size() < 7 || frame[4] != kSettingsCommand || frame[2] == 0) return;
      if (silentWrites < 0 || writesSeen++ < silentWrites) return;
      const Bytes payload(frame.begin() + 5, frame.end() - 2);
      loop.post([this, payload] { port.receive(buildCommandFrame(0x04, kSettingsCommand, payload)); });
    };
  }
  std::vector<std::string> noticeTexts() const {
    std::vector<std::string> out;
    for (const Notice& n : view.notices) out.push_back(n.text);
    return out;
  }
};

TEST_F(SettingsWrite, EachAnswerRebuildsThePageAndIsAnnouncedAsReceived) {
  airProfile();
  answer({0, 22, 3, 2, 7});
  answer({0, 23, 3, 2, 7});
  EXPECT_EQ(view.rebuilds, 2);
  EXPECT_EQ(noticeTexts(), (std::vector<std::string>(2, translate(s, 43))));
  EXPECT_EQ(view.notices[0].title, translate(s, 40));
  EXPECT_EQ(linesWith(translate(s, 43)), 2);
  EXPECT_EQ(s.device.SettingsBytes, (Bytes{0, 23, 3, 2, 7}));
  loop.advance(1000);
  EXPECT_EQ(view.rebuilds, 2) << "an answer rebuilds the page once";
}

// Apply sends at the next ticks of Timer4; an answer after the second send ends the series with "Saved".
TEST_F(SettingsWrite, AnAnswerAfterTheSecondSendStopsTheRetries) {
  airProfile();
  answer({0, 22, 3, 2, 7});
  SetupEditChange(core, 0, "25");
  silentWrites = 1;
  unitAnswersWrites();
  port.writes.clear();
  SetupButtonSaveClick(core);
  EXPECT_EQ(port.writes.size(), 0u) << "nothing before Timer4's tick";
  loop.advance(5000);
  EXPECT_EQ(writesOf(settingsFrame({0, 25, 3, 2, 7})), 2);
  EXPECT_EQ(noticeTexts().back(), translate(s, 44));
  EXPECT_EQ(linesWith(translate(s, 44)), 1);
  EXPECT_EQ(s.settings.SetupWriteTries, 0);
  EXPECT_EQ(commandWrites(Cmd::WorkTime), 0) << "an air unit keeps no work time";
  EXPECT_EQ(box(0).text, "25");
  EXPECT_FALSE(boxChanged(box(0)));
}

// Units of types 6 and 10 answer the block while the send pauses before the work time: the series ends there,
// and the next answer is announced as received again.
TEST_F(SettingsWrite, AnAnswerDuringTheWorkTimePauseEndsTheSeries) {
  liquidProfile();
  answer({70, 2, 1, 0, 40});
  silentWrites = 0;
  unitAnswersWrites();
  SetupButtonSaveClick(core);
  loop.advance(4000);
  EXPECT_EQ(writesOf(settingsFrame({70, 2, 1, 0, 40})), 1);
  EXPECT_EQ(commandWrites(Cmd::WorkTime), 3) << "the work time follows the block; each page asks for it too";
  EXPECT_EQ(noticeTexts().back(), translate(s, 44));
  EXPECT_EQ(s.settings.SetupWriteTries, 0);
  answer({70, 2, 1, 0, 40});
  EXPECT_EQ(noticeTexts().back(), translate(s, 43));
  EXPECT_EQ(linesWith(translate(s, 7)), 0);
}

TEST_F(SettingsWrite, ApplyOnAClosedPortEndsWithTheWarningAfterThreeTicks) {
  airProfile();
  answer({0, 22, 3, 2, 7});
  port.Close();
  port.writes.clear();
  const int64_t applied = loop.nowMs();
  SetupButtonSaveClick(core);
  loop.advance(5000);
  EXPECT_TRUE(port.writes.empty());
  ASSERT_EQ(view.notices.size(), 2u);
  const Notice& warning = view.notices.back();
  EXPECT_EQ(warning.kind, NoticeKind::Warning);
  EXPECT_EQ(warning.title, translate(s, 39));
  EXPECT_EQ(warning.text, translate(s, 7));
  EXPECT_GT(warning.at - applied, 2000);
  EXPECT_LE(warning.at - applied, 3000) << "the third tick of Timer4";
  EXPECT_EQ(linesWith(translate(s, 7)), 1);
}

// A cleared work-time box reads "unlimited" in the user's language, and Apply sends it as FF FF half a second
// after the settings block.
TEST_F(SettingsWrite, AnUnlimitedWorkTimeIsSentAsFFFFAfterTheBlock) {
  s.shell.LangIndex = 1;
  liquidProfile(10);
  answer({70, 2, 1, 0, 40});
  SetupEditChange(core, 0, "");
  EXPECT_EQ(box(0).text, "без ограничения");
  EXPECT_TRUE(boxChanged(box(0)));
  port.writes.clear();
  SetupButtonSaveClick(core);
  loop.advance(1600);
  ASSERT_EQ(port.writes.size(), 2u);
  EXPECT_EQ(port.writes[0], settingsFrame({70, 2, 1, 0, 40}));
  EXPECT_EQ(port.writes[1], buildCommandFrame(kOwnSender, Cmd::WorkTime, {0xFF, 0xFF}));
  EXPECT_EQ(s.device.WorkTime, 40);
  EXPECT_EQ(s.device.WorkTimeText, "без ограничения");

  SetupEditChange(core, 0, "90");
  port.writes.clear();
  loop.advance(1000);
  ASSERT_EQ(port.writes.size(), 2u);
  EXPECT_EQ(port.writes[1], buildCommandFrame(kOwnSender, Cmd::WorkTime, {0, 90}));
  EXPECT_EQ(s.device.WorkTime, 90);
}

TEST_F(SettingsWrite, ApplyIsRefusedWhileABoxHoldsNoWholeNumberOfItsRange) {
  liquidProfile();
  answer({70, 2, 1, 0, 40});
  for (const auto& [box, text] : std::vector<std::pair<int, std::string>>{{1, "95"}, {0, "5"}, {5, ""}}) {
    SCOPED_TRACE(text);
    view.boxes.clear();
    SetupEditChange(core, box, text);
    SetupButtonSaveClick(core);
    EXPECT_EQ(s.settings.SetupWriteTries, 0);
    ASSERT_EQ(view.boxes.size(), 1u);
    EXPECT_NE(view.boxes[0].find(std::to_string(this->box(box).minimum)), std::string::npos) << view.boxes[0];
    SetupEditChange(core, box, std::to_string(this->box(box).minimum));
  }
  SetupButtonSaveClick(core);
  EXPECT_EQ(s.settings.SetupWriteTries, 3);
  EXPECT_EQ(view.boxes.size(), 1u);
}

}  // namespace
