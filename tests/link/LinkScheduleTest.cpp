/*
 * Drives the link's timed traffic on the virtual clock. With the port open, a link check goes out
 * after each eight silent seconds. Any received byte restarts that count, and a failed check
 * closes the port with one notice. Timer8 sends "UBR" reads until an answer brings a value type or
 * the count limit is used up. The count also runs down while the port is closed.
 */
#include <algorithm>

#include "LinkFixture.h"
#include "i18n/Language.h"

using namespace varmex;
using namespace varmex::test;

namespace {

struct LinkSchedule : LinkFixture {
  static constexpr const char* kLinkCheck = "AA 02 00 00 00 A0 3D";
  static constexpr const char* kUbrRead = "AA 50 55 42 52 30 00 00 00 FF FF FF FF 0F B0";

  // Counts writes equal to the whole frame given as hex.
  long written(const std::string& hex) const {
    const auto all = writtenHex();
    return std::count(all.begin(), all.end(), hex);
  }
  // A unit that answers every "UBR" read shortly after it with the given type byte.
  void answerUbrWith(uint8_t type) {
    // The hook only reacts to the exact "UBR" read frame and schedules the answer 50 ms of virtual
    // time later, so the answer comes after the write returns.
    port.onWrite = [this, type](const Bytes& frame) {
      if (toHex(frame) != kUbrRead) return;
      loop.schedule(50, [this, type] { port.receive(variableAnswer("UBR", type, 0, {0x2C, 0x01, 0, 0})); });
    };
  }
};

}  // namespace

// Nothing at 7999 ms and one check at 8000. Sixteen more silent seconds give two more, three in
// all.
TEST_F(LinkSchedule, OneLinkCheckPerSilentEightSeconds) {
  port.Open();
  loop.advance(7999);
  EXPECT_EQ(written(kLinkCheck), 0);
  loop.advance(1);
  EXPECT_EQ(written(kLinkCheck), 1);
  EXPECT_EQ(core.state.shell.txImage, Image::FrameWritten);
  loop.advance(16000);
  EXPECT_EQ(written(kLinkCheck), 3);
}

TEST_F(LinkSchedule, ArrivingDataPostponesTheLinkCheck) {
  port.Open();
  // Ten receptions 7000 ms apart keep the silence under eight seconds for seventy seconds. Only
  // the eight seconds after the last one produce a check.
  for (int i = 0; i < 10; ++i) {
    loop.advance(7000);
    port.receive({0x00});  // any bytes at all count, even noise
  }
  EXPECT_EQ(written(kLinkCheck), 0);
  loop.advance(8000);
  EXPECT_EQ(written(kLinkCheck), 1);
}

TEST_F(LinkSchedule, NoLinkCheckOnAClosedPort) {
  loop.advance(60000);
  EXPECT_TRUE(port.writes.empty());
  // Timer3 stays enabled on a closed port, so the check is skipped rather than stopped.
  EXPECT_TRUE(core.timers.Timer3->enabled());
}

TEST_F(LinkSchedule, AFailedLinkCheckClosesThePortAndSaysSo) {
  // Timer8 is stopped so that no "UBR" read hits the failing write before the link check does.
  core.timers.Timer8->stop();
  port.Open();
  port.failWrite = true;
  loop.advance(8000);
  EXPECT_FALSE(port.Connected());
  ASSERT_EQ(view.notices.size(), 1u);
  EXPECT_EQ(view.notices[0].kind, NoticeKind::Error);
  EXPECT_EQ(view.notices[0].title, translate(core.state, 38));
  EXPECT_EQ(view.notices[0].text, translate(core.state, 7));
  ASSERT_EQ(core.state.shell.Memo2.size(), 1u);
  // The log line is the view's time text, two spaces, then the same translated text as the notice.
  EXPECT_EQ(core.state.shell.Memo2[0], view.timeText() + "  " + translate(core.state, 7));
  EXPECT_TRUE(core.timers.Timer3->enabled());
  loop.advance(16000);  // closed now: nothing more to say
  EXPECT_EQ(view.notices.size(), 1u);
}

TEST_F(LinkSchedule, UbrReadsAreUsedUpWhileThePortIsClosed) {
  // 602000 ms with the port closed use up all 300 reads and turn Timer8 off, so opening the port
  // later brings no reads.
  loop.advance(10 * 60 * 1000 + 2000);
  EXPECT_EQ(core.state.link.UbrReadCount, 300);
  EXPECT_FALSE(core.timers.Timer8->enabled());
  port.Open();
  loop.advance(60000);
  EXPECT_EQ(written(kUbrRead), 0);
}

TEST_F(LinkSchedule, UbrReadsStopAtTheFirstAnswerWithAValue) {
  port.Open();
  // An answer with type 0x03 ends the reads after one, sets IntegralMode and turns Timer8 off.
  answerUbrWith(0x03);
  loop.advance(60000);
  EXPECT_EQ(written(kUbrRead), 1);
  EXPECT_TRUE(core.state.link.IntegralMode);
  EXPECT_FALSE(core.timers.Timer8->enabled());
}

TEST_F(LinkSchedule, UbrReadsGoOnAfterNoValueAnswersUpToTheLimit) {
  port.Open();
  // Answers with type 0x13 do not stop the reads: they go on to 301 writes and IntegralMode stays
  // false.
  answerUbrWith(0x13);
  loop.advance(15 * 60 * 1000);
  EXPECT_EQ(written(kUbrRead), 301);
  EXPECT_FALSE(core.state.link.IntegralMode);
}

TEST_F(LinkSchedule, AnAnswerDuringTheWriteStillEndsTheReads) {
  // A unit (or simulator) that answers before the write returns.
  port.Open();
  // The answer is delivered inside the write call itself, and the reads still end after one.
  port.onWrite = [this](const Bytes& frame) {
    if (toHex(frame) == kUbrRead) port.receive(variableAnswer("UBR", 0x03, 0, {1, 0, 0, 0}));
  };
  loop.advance(20000);
  EXPECT_EQ(written(kUbrRead), 1);
}

TEST_F(LinkSchedule, RequestWorkTimeWritesAnEmptyRequestAndKeepsTheLinkCheckRunning) {
  // With Timer3 stopped beforehand, the call turns it back on even when the closed port stops the
  // write.
  core.timers.Timer3->stop();
  requestWorkTime(core, 2);
  EXPECT_TRUE(port.writes.empty());
  EXPECT_TRUE(core.timers.Timer3->enabled());
  port.Open();
  requestWorkTime(core, 2);
  // Command 2 with an empty payload, sender 3.
  EXPECT_EQ(writtenHex(), std::vector<std::string>{"AA 03 00 00 02 9D BD"});
  EXPECT_EQ(core.state.shell.txImage, Image::FrameWritten);
}
