/*
 * Tests the adapter self-test that aCheckAdapterExecute starts on the LinkFixture program. On an
 * open port it writes kAdapterProbe once, turns Timer3 off and sets FCheckAdapterFlag. While the
 * flag is set, received bytes are compared with the probe and do not reach the frame assembler.
 * Once enough bytes arrive, one message box gives the verdict, the flag is cleared and Timer3 is
 * on again. A closed port, a failed write or a lost device each leave the flag clear.
 */
#include <functional>
#include <string>
#include <utility>

#include "LinkFixture.h"
#include "link/AdapterSelfTest.h"

using namespace varmex;
using namespace varmex::test;

namespace {

using AdapterSelfTest = LinkFixture;

// Each character becomes one byte, with no terminator.
Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

}  // namespace

TEST_F(AdapterSelfTest, JudgesTheEcho) {
  const std::string probe = kAdapterProbe;
  std::string wrongLetter = probe;
  wrongLetter[7] = 'x';
  // The 5 + 7 split and the 13-character case fix the probe at twelve characters. The echo is
  // gathered across events until that length, and a longer echo fails. A receive event with no
  // bytes, passed as a zero count and a null buffer, gives an error verdict at once.
  struct Case {
    const char* what;
    std::vector<std::string> events;  // the received text of each receive event
    size_t verdictAtEvent;            // 1-based
    NoticeKind kind;
    const char* box;
  } cases[] = {
      {"5 + 7 characters", {probe.substr(0, 5), probe.substr(5)}, 2, NoticeKind::Information, "Адаптер исправен"},
      {"one wrong letter", {wrongLetter}, 1, NoticeKind::Error, "Адаптер не исправен"},
      {"13 characters at once", {probe + "t"}, 1, NoticeKind::Error, "Адаптер не исправен"},
      {"an event with nothing", {""}, 1, NoticeKind::Error, "Адаптер не исправен"},
  };
  port.Open();
  for (const auto& c : cases) {
    view.boxes.clear();
    port.writes.clear();
    // Boxes and writes are cleared before each case, so each run sees only its own probe and
    // verdict.
    aCheckAdapterExecute(core);
    EXPECT_EQ(port.writes, std::vector<Bytes>{text(probe)}) << c.what;
    EXPECT_FALSE(core.timers.Timer3->enabled()) << c.what;
    for (size_t i = 0; i < c.events.size(); ++i) {
      // A partial echo shows nothing, so the only box comes after the last event.
      EXPECT_TRUE(view.boxes.empty()) << c.what << ", before event " << i + 1;
      if (c.events[i].empty())
        ComPort1RxChar(core, 0, nullptr);
      else
        port.receive(text(c.events[i]));
    }
    ASSERT_EQ(view.boxes.size(), 1u) << c.what;
    EXPECT_EQ(view.boxes[0].kind, c.kind) << c.what;
    EXPECT_EQ(view.boxes[0].text, c.box) << c.what;
    // The verdict comes on the last listed event and on no earlier one.
    EXPECT_EQ(c.events.size(), c.verdictAtEvent) << c.what;
    EXPECT_FALSE(core.state.link.FCheckAdapterFlag) << c.what;
    EXPECT_TRUE(core.timers.Timer3->enabled()) << c.what;
  }
}

// Sixty seconds pass with no verdict. The thirty "UBR" reads are still written in that time, but
// no link check is.
TEST_F(AdapterSelfTest, TakesEveryByteUntilItEndsWithoutATimeLimit) {
  port.Open();
  aCheckAdapterExecute(core);
  loop.advance(60000);                      // no link check spoils the echo, and the test does not give up
  EXPECT_EQ(port.writes.size(), 1u + 30u);  // the probe and the "UBR" reads
  const Bytes frame = unitFrame(6, {6, 0, 0, 0});
  // The ten frame bytes count as ten of the twelve echo characters. "ab" completes the twelve and
  // ends the test, so the same frame sent next reaches the interpreter.
  port.receive(frame);  // 10 bytes: swallowed by the test
  EXPECT_TRUE(handed.empty());
  EXPECT_TRUE(core.state.link.FCheckAdapterFlag);
  port.receive(text("ab"));
  EXPECT_FALSE(core.state.link.FCheckAdapterFlag);
  port.receive(frame);
  EXPECT_EQ(handed, std::vector<Bytes>{frame});
}

TEST_F(AdapterSelfTest, NothingHappensOnAClosedPort) {
  aCheckAdapterExecute(core);
  EXPECT_FALSE(core.state.link.FCheckAdapterFlag);
  EXPECT_TRUE(port.writes.empty());
}

// The throw escapes before the flag is set, so Timer3 stays on and later frames still go to the
// assembler.
TEST_F(AdapterSelfTest, AProbeThatCannotBeWrittenLeavesTheReceivePathAlone) {
  port.Open();
  port.failWrite = true;
  EXPECT_THROW(aCheckAdapterExecute(core), PortError);
  EXPECT_FALSE(core.state.link.FCheckAdapterFlag);
  EXPECT_TRUE(core.timers.Timer3->enabled());
}

// Losing the device ends the test with no box. After the port is reopened, frames are handed on as
// usual.
TEST_F(AdapterSelfTest, ALostAdapterEndsTheTest) {
  port.Open();
  aCheckAdapterExecute(core);
  port.failDevice("No such device");
  EXPECT_FALSE(core.state.link.FCheckAdapterFlag);
  EXPECT_TRUE(core.timers.Timer3->enabled());
  EXPECT_TRUE(view.boxes.empty());
  port.Open();
  const Bytes frame = unitFrame(6, {6, 0, 0, 0});
  port.receive(frame);
  EXPECT_EQ(handed, std::vector<Bytes>{frame});
}

TEST_F(AdapterSelfTest, BytesArrivingWhileTheVerdictIsShownGoToTheAssembler) {
  const Bytes frame = unitFrame(6, {6, 0, 0, 0});
  // whileShown is cleared by std::exchange before it is called, so it runs once even if the box is
  // shown again.
  struct ModalView : RecordingView {
    std::function<void()> whileShown;
    void messageBox(NoticeKind kind, const std::string& text) override {
      RecordingView::messageBox(kind, text);
      if (whileShown) std::exchange(whileShown, nullptr)();
    }
  } modal;
  Program modalProgram{port, loop, modal, "/nonexistent"};
  Core& modalCore = modalProgram.core;
  modalProgram.commandFrameObserver = [this](const Bytes& f) { handed.push_back(f); };
  // A frame that arrives while the verdict box is up must be assembled, which needs the flag to be
  // cleared before the box is shown.
  modal.whileShown = [&] { port.receive(frame); };
  port.Open();
  aCheckAdapterExecute(modalCore);
  port.receive(text(kAdapterProbe));
  EXPECT_EQ(modal.boxes.size(), 1u);
  EXPECT_EQ(handed, std::vector<Bytes>{frame});
}
