// varmex-sim's pseudo-terminal with bytes paced at the unit's line rate: nothing lost, nothing reordered.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include "sim/PtyServer.h"
#include "sim/SimHelpers.h"

using namespace varmex;
using namespace varmex::sim;
using namespace varmex::sim::test;

TEST(PacedLine, AnswersArriveWholeAndInOrder) {
  Simulator sim(*findPersonality("vario"));
  PtyServer server(sim);
  server.setPaced(true);
  // O_NONBLOCK lets the read below return at once while the paced server has nothing ready, so the
  // loop keeps stepping the server instead of blocking.
  const int fd = ::open(server.devicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  termios t{};
  ASSERT_EQ(tcgetattr(fd, &t), 0);
  // Raw mode stops the terminal from echoing or rewriting bytes, which would corrupt the binary
  // frames.
  cfmakeraw(&t);
  cfsetspeed(&t, B9600);
  ASSERT_EQ(tcsetattr(fd, TCSANOW, &t), 0);

  Bytes requests;
  for (uint32_t address = 0; address < 6; ++address) {
    const Bytes r = buildVariableFrame("M", "BBx", 0x30, address, 0);
    requests.insert(requests.end(), r.begin(), r.end());
  }
  ASSERT_EQ(::write(fd, requests.data(), requests.size()), static_cast<ssize_t>(requests.size()));
  Bytes received;
  // The loop allows up to 500 calls of server.step(5) and stops as soon as all six answers' bytes
  // are in.
  for (int step = 0; step < 500 && received.size() < 6 * kVariableFrameSize; ++step) {
    server.step(5);
    uint8_t buffer[256];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) received.insert(received.end(), buffer, buffer + n);
  }
  ::close(fd);
  ASSERT_EQ(received.size(), 6 * kVariableFrameSize);
  for (size_t i = 0; i < 6; ++i) {
    const Bytes answer(received.begin() + static_cast<long>(i * kVariableFrameSize),
                       received.begin() + static_cast<long>((i + 1) * kVariableFrameSize));
    EXPECT_TRUE(variableFrameCrcGood(answer)) << i;
    // Byte 6 of an answer carries back the low byte of its request's address, here 0 to 5, so it
    // shows which request each answer belongs to.
    EXPECT_EQ(answer[6], i) << "answers in the order of the requests";
  }
}
