// Frames arriving on the port: assembled, queued behind the receive event, then interpreted.
#include "InterpFixture.h"

using namespace varmex;
using namespace varmex::test;

namespace {

struct ReceivePath : InterpFixture {
  // The handler for 0x0F runs action 1 with sequence 3. Step 3 holds byte 0x21, so a status frame
  // both fills the column and sends that step.
  void SetUp() override {
    port.Open();
    addColumn(92, "(a1*256+a2)/10");
    addHandler({0x0F}, 1, "", 3);
    s.profile.steps = {{.bytes = {0x21}, .id = 3, .sendMark = 300}};
  }
};

TEST_F(ReceivePath, AFrameInPiecesIsInterpretedAfterTheReceiveEventAndItsSequenceAnswers) {
  // 0x01F4 = 500, and the formula gives 500 / 10 = 50.
  const Bytes frame = buildCommandFrame(kStatus, 0x000F, {0x01, 0xF4});
  const int rows = s.grids.StringGrid1.rowCount();
  port.receive(Bytes(frame.begin(), frame.begin() + 4));
  port.receive(Bytes(frame.begin() + 4, frame.end()));
  EXPECT_EQ(s.grids.StringGrid1.rowCount(), rows);  // queued, not yet run
  // Interpretation waits for the event loop, even after the whole frame has arrived.
  loop.processEvents();
  ASSERT_EQ(s.grids.StringGrid1.rowCount(), rows + 1);
  EXPECT_EQ(lastRowCell(1), "50");
  ASSERT_EQ(port.writes.size(), 1u);
  // The answer to the sequence goes out with sender 0x03, the step's byte as command 0x0021, and
  // an empty payload.
  EXPECT_EQ(port.writes[0], buildCommandFrame(0x03, 0x0021, {}));
}

TEST_F(ReceivePath, FramesAreInterpretedOneAtATimeInArrivalOrder) {
  Bytes both = buildCommandFrame(kStatus, 0x000F, {0, 10});
  const Bytes second = buildCommandFrame(kStatus, 0x000F, {0, 20});
  // Two frames in one chunk must each be split out and queued on their own.
  both.insert(both.end(), second.begin(), second.end());
  const int rows = s.grids.StringGrid1.rowCount();
  port.receive(both);
  loop.processEvents();
  ASSERT_EQ(s.grids.StringGrid1.rowCount(), rows + 2);
  // 10 / 10 and 20 / 10 land in consecutive rows, in the order they were sent.
  EXPECT_EQ(s.grids.StringGrid1.cell(1, rows), "1");
  EXPECT_EQ(s.grids.StringGrid1.cell(1, rows + 1), "2");
}

TEST_F(ReceivePath, AFrameWithABadChecksumIsNotInterpreted) {
  Bytes frame = buildCommandFrame(kStatus, 0x000F, {0x01, 0xF4});
  // Flipping every bit of the last byte makes the frame fail its check, so no row is added and
  // nothing is sent.
  frame.back() ^= 0xFF;
  const int rows = s.grids.StringGrid1.rowCount();
  port.receive(frame);
  loop.processEvents();
  EXPECT_EQ(s.grids.StringGrid1.rowCount(), rows);
  EXPECT_TRUE(port.writes.empty());
}

}  // namespace
