/*
 * Feeds bytes through the fake port's receive event and checks the link's output. Good command
 * frames from the unit land in `handed` in arrival order and are queued on the loop for later
 * interpretation. Noise, own echoes, bad CRCs, short chunks and oversized blocks are dropped
 * without swallowing the next frame. Variable answers skip `handed` and instead update the link's
 * last-variable fields, integral mode and Timer8.
 */
#include "LinkFixture.h"
#include "core/Log.h"

using namespace varmex;
using namespace varmex::test;

namespace {

using ReceiveEvent = LinkFixture;

const Bytes kStatus = LinkFixture::unitFrame(3, {0x10, 0xAA, 0x30});
const Bytes kVersion = LinkFixture::unitFrame(6, {6, 0, 0, 0});

}  // namespace

TEST_F(ReceiveEvent, GoodCommandFramesAreQueuedForTheInterpreterInArrivalOrder) {
  port.receive(LinkFixture::concat({kStatus, kVersion}));
  // `handed` is filled during receive itself, before any loop work runs, and each good frame adds
  // one pending work item.
  EXPECT_EQ(handed, (std::vector<Bytes>{kStatus, kVersion}));
  // Interpretation runs after the receive event, not inside it.
  EXPECT_EQ(loop.pendingWork(), 2u);
  loop.processEvents();
  EXPECT_EQ(loop.pendingWork(), 0u);
  EXPECT_EQ(core.state.shell.rxImage, Image::BytesReceived);
}

TEST_F(ReceiveEvent, HandsOverOnlyGoodFramesFromTheUnit) {
  Bytes badCrc = kStatus;
  // Flipping one bit of a byte inside the frame makes its CRC check fail, so the frame is skipped
  // and the kVersion behind it still gets through.
  badCrc[5] ^= 0x40;
  const Bytes echo = buildCommandFrame(kOwnSender, 6, {});
  const Bytes linkCheckEcho = buildCommandFrame(kLinkCheckSender, 0, {});
  struct Case {
    const char* what;
    std::vector<Bytes> chunks;
    std::vector<Bytes> expected;
  } cases[] = {
      {"noise before a frame", {LinkFixture::concat({{0x00, 0x55, 0xA9}, kStatus})}, {kStatus}},
      {"our own frame echoed back (sender 3)", {LinkFixture::concat({echo, kVersion})}, {kVersion}},
      {"sender bit 0 clear passes", {linkCheckEcho}, {linkCheckEcho}},
      {"a bad CRC", {LinkFixture::concat({badCrc, kVersion})}, {kVersion}},
      {"frames split across events",
       {Bytes(kStatus.begin(), kStatus.begin() + 3),
        LinkFixture::concat({Bytes(kStatus.begin() + 3, kStatus.end()), Bytes(kVersion.begin(), kVersion.begin() + 8)}),
        Bytes(kVersion.begin() + 8, kVersion.end())},
       {kStatus, kVersion}},
  };
  // `handed` is cleared for each case but the receiver is not reset, so every case must end with
  // RxCountdown at 0, with no part frame left to spill into the next case.
  for (const auto& c : cases) {
    handed.clear();
    for (const auto& chunk : c.chunks) port.receive(chunk);
    EXPECT_EQ(handed, c.expected) << c.what;
    EXPECT_EQ(core.state.link.rx.RxCountdown, 0) << c.what;
  }
}

TEST_F(ReceiveEvent, AChunkShorterThanAnnouncedIsDroppedWhole) {
  port.setReceiveHandler(nullptr);
  port.receive(kStatus);  // waiting on the port, no event yet
  const CommandFrameHandler keep = [this](const Bytes& f) { handed.push_back(f); };
  // Announcing one byte more than is waiting makes the receiver drop the whole chunk rather than
  // hand over kStatus or keep a remainder.
  ComPort1RxChar(core, static_cast<int>(kStatus.size()) + 1, keep);
  EXPECT_TRUE(handed.empty());
  EXPECT_EQ(core.state.link.rx.RxCountdown, 0);
  // After a zero-count event, and with the handler back, a fresh frame is handed over alone,
  // showing no dropped bytes were left behind.
  ComPort1RxChar(core, 0, keep);
  port.setReceiveHandler([&](int count) { ComPort1RxChar(core, count, keep); });
  port.receive(kVersion);
  EXPECT_EQ(handed, std::vector<Bytes>{kVersion});
}

TEST_F(ReceiveEvent, AnOversizedFrameDoesNotSwallowTheNextOne) {
  Bytes oversized = {0xAA, 0x04, 0xFF, 0x00, 0x01};
  oversized.resize(256, 0x00);
  port.receive(LinkFixture::concat({oversized, kStatus}));
  EXPECT_EQ(handed, std::vector<Bytes>{kStatus});
}

TEST_F(ReceiveEvent, AGoodVariableAnswerBecomesTheLastAnswerAndEndsTheUbrReads) {
  // Kind 3 with the end flag: value bytes 34 12 are 4660.
  port.receive(variableAnswer("ABC", 0x0B, 0x0201, {0x34, 0x12, 0, 0}));
  const State& s = core.state;
  EXPECT_EQ(s.link.LastVariableName, "ABC");
  EXPECT_EQ(s.link.LastVariableAddress, 0x0201);
  EXPECT_EQ(s.link.LastVariableValue, 4660);
  EXPECT_TRUE(s.link.LastVariableEndFlag);
  EXPECT_TRUE(s.link.IntegralMode);
  EXPECT_FALSE(core.timers.Timer8->enabled());
  EXPECT_TRUE(handed.empty());
}

TEST_F(ReceiveEvent, ANoValueAnswerForgetsTheValueButKeepsTheAddress) {
  State& s = core.state;
  s.link.LastVariableName = "ABC";
  s.link.LastVariableAddress = 77;
  s.link.LastVariableValue = 5;
  s.link.LastVariableEndFlag = true;
  port.receive(variableAnswer("ABC", 0x12, 0x0999, {9, 9, 9, 9}));
  EXPECT_EQ(s.link.LastVariableName, "");
  EXPECT_EQ(s.link.LastVariableValue, 0);
  EXPECT_EQ(s.link.LastVariableAddress, 77);
  EXPECT_TRUE(s.link.LastVariableEndFlag);
  EXPECT_FALSE(s.link.IntegralMode);
  EXPECT_TRUE(core.timers.Timer8->enabled());
}

TEST_F(ReceiveEvent, BlackBoxProgressReplacesTheLastPanelLine) {
  // On an empty panel the progress becomes its only line.
  port.receive(variableAnswer("BBx", 0x13, 0x1234));
  // The third argument is shown as the number: 0x1234 prints as 4660, and 0x1235 below as 4661.
  EXPECT_EQ(core.state.shell.Memo2, std::vector<std::string>{"BBx: 4660"});
  addInfo(core, "reading");
  port.receive(variableAnswer("BBx", 0x03, 0x1235, {1, 0, 0, 0}));
  ASSERT_EQ(core.state.shell.Memo2.size(), 2u);
  EXPECT_EQ(core.state.shell.Memo2.back(), "BBx: 4661");
}

TEST_F(ReceiveEvent, AVariableAnswerAndACommandFrameInOneChunkAreBothProcessed) {
  port.receive(LinkFixture::concat({variableAnswer("UBR", 0x03, 0, {0x2C, 0x01, 0, 0}), kStatus}));
  EXPECT_EQ(core.state.link.LastVariableName, "UBR");
  // Value bytes 2C 01 read low byte first give 0x012C, which is 300.
  EXPECT_EQ(core.state.link.LastVariableValue, 300);
  EXPECT_EQ(handed, std::vector<Bytes>{kStatus});
}
