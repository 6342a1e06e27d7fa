// The simulated line's timing on the virtual clock: bytes take their time, and a half-duplex unit loses what
// reaches it while it answers.
#include <gtest/gtest.h>

#include "core/VirtualEventLoop.h"
#include "sim/LineModel.h"
#include "sim/SimHelpers.h"
#include "sim/SimulatorPort.h"

using namespace varmex;
using namespace varmex::sim;
using namespace varmex::sim::test;

TEST(LineModel, BytesArriveOneByteTimeApartBehindThoseOnTheLine) {
  LineModel line;
  line.setRate(2400);  // 4166 us a byte
  line.fromTool({1, 2}, 0);
  line.fromTool({3}, 1000);  // queued behind the first two
  EXPECT_TRUE(line.heardByUnit(4165).empty());
  EXPECT_EQ(line.heardByUnit(8332), (Bytes{1, 2}));
  EXPECT_EQ(line.nextArrivalUs(), 3 * 4166);
  EXPECT_EQ(line.heardByUnit(3 * 4166), (Bytes{3}));
  EXPECT_EQ(line.nextArrivalUs(), -1);
}

TEST(LineModel, HalfDuplexUnitLosesWhatArrivesWhileItSends) {
  struct Case {
    bool halfDuplex;
    int64_t requestAtUs;
    size_t heard;
  };
  // The answer of 10 bytes at 9600 baud leaves the unit from 0 to 10,410 us.
  for (const Case& c : {Case{false, 0, 3}, Case{true, 0, 0}, Case{true, 8000, 1}, Case{true, 10410, 3}}) {
    LineModel line;
    line.setRate(9600);
    line.setHalfDuplex(c.halfDuplex);
    line.fromUnit(Bytes(10, 0xAA), 0);
    line.fromTool({1, 2, 3}, c.requestAtUs);
    EXPECT_EQ(line.heardByUnit(1'000'000).size(), c.heard) << c.halfDuplex << " at " << c.requestAtUs;
    EXPECT_EQ(line.arrivedAtTool(1'000'000).size(), 10u);
  }
}

TEST(LineModel, HalfDuplexUnitWaitsForTheToolsBytesToPassBeforeItTalks) {
  // Two requests back to back, 3 bytes each at 9600 baud (1,041 us a byte): the unit has heard the first by
  // 3,125 us and answers it once the second has passed, so both reach it.
  for (bool halfDuplex : {false, true}) {
    LineModel line;
    line.setRate(9600);
    line.setHalfDuplex(halfDuplex);
    line.fromTool({1, 2, 3}, 0);
    line.fromTool({4, 5, 6}, 0);
    EXPECT_EQ(line.heardByUnit(3125), (Bytes{1, 2, 3}));
    line.fromUnit({9}, 3125);
    EXPECT_EQ(line.heardByUnit(1'000'000), (Bytes{4, 5, 6})) << halfDuplex;
    EXPECT_EQ(line.nextArrivalUs(), halfDuplex ? 7 * 1041 : 3125 + 1041) << halfDuplex;
  }
}

TEST(LineModel, PacedSimulatorPortAnswersAfterTheLineTime) {
  for (bool halfDuplex : {false, true}) {
    VirtualEventLoop loop;
    Simulator sim(*findPersonality("air"));  // 2400 baud
    SimulatorPort port(sim, loop);
    port.setPaced(true);
    port.setHalfDuplex(halfDuplex);
    port.setBaudRate(2400);
    Bytes received;
    int64_t firstAt = -1;
    port.setReceiveHandler([&](int count) {
      const Bytes b = port.Read(count);
      if (firstAt < 0 && !b.empty()) firstAt = loop.nowMs();
      received.insert(received.end(), b.begin(), b.end());
    });
    port.Open();
    port.Write(toolFrame(Cmd::Version));  // 7 bytes: 29 ms to the unit
    loop.advance(200);
    const auto frames = framesIn(received);
    ASSERT_FALSE(frames.empty()) << halfDuplex;
    EXPECT_EQ(commandOf(frames.front()), Cmd::Version);
    EXPECT_GE(firstAt, 29 + 4) << "the request's time on the line, then the answer's first byte";
  }
}
