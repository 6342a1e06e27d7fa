/*
 * Checks the low-level senders on a fake port. On a closed port sendCommand returns false and
 * SendProtocol4 writes nothing, whereas writeFrame throws PortError. On an open port a command
 * goes out as one write and sets the transmit image, and a payload no frame can carry is refused
 * before anything is written.
 */
#include <gtest/gtest.h>

#include "core/Core.h"
#include "core/FakePort.h"
#include "core/VirtualEventLoop.h"
#include "link/Senders.h"

using namespace varmex;

namespace {

struct Fixture : ::testing::Test {
  FakePort port;
  VirtualEventLoop loop;
  View view;
  Core core{port, loop, view, "/nonexistent"};
};

}  // namespace

TEST_F(Fixture, SendCommandOnAClosedPortWritesNothingAndFails) {
  EXPECT_FALSE(sendCommand(core, 6));
  EXPECT_TRUE(port.writes.empty());
  SendProtocol4(core, "P", "UBR", 0x30, 0, 0);
  EXPECT_TRUE(port.writes.empty());
  EXPECT_THROW(writeFrame(core, Bytes{0xAA}), PortError);
}

TEST_F(Fixture, SendCommandWritesOneFrameInOneWriteAndShowsTransmit) {
  port.Open();
  ASSERT_TRUE(sendCommand(core, 19, {100}));
  ASSERT_EQ(port.writes.size(), 1u);
  EXPECT_EQ(toHex(port.writes[0]), "AA 03 01 00 13 64 36 51");
  EXPECT_EQ(core.state.shell.txImage, Image::FrameWritten);
  SendProtocol4(core, "P", "UBR", 0x30, 0, 0);
  EXPECT_EQ(toHex(port.writes[1]), "AA 50 55 42 52 30 00 00 00 FF FF FF FF 0F B0");
}

TEST_F(Fixture, SendCommandRefusesAPayloadNoFrameCanCarry) {
  port.Open();
  EXPECT_FALSE(sendCommand(core, 1, Bytes(123, 0)));
  EXPECT_TRUE(port.writes.empty());
}
