/*
 * Checks that FrameReader, fed a byte stream in three-byte pieces, passes its callback only whole
 * frames with good checksums, in stream order, and flags each as either a variable frame or a
 * command frame.
 */
#include <gtest/gtest.h>

#include "sim/SimHelpers.h"

using namespace varmex;
using namespace varmex::sim;
using namespace varmex::sim::test;

TEST(SimulatorFrameReader, FindsFramesAmongNoiseSplitsAndBadChecksums) {
  const Bytes version = toolFrame(Cmd::Version);
  const Bytes ubr = buildVariableFrame("P", "UBR", 0x30, 0, 0);
  Bytes broken = toolFrame(Cmd::Start, {0xAA, 5});
  // Flipping the low bit of the last byte spoils the checksum, so the reader must drop this frame
  // and find the next one.
  broken.back() ^= 1;

  Bytes line{0x00, 0x13};  // noise
  line.insert(line.end(), broken.begin(), broken.end());
  line.insert(line.end(), version.begin(), version.end());
  line.insert(line.end(), ubr.begin(), ubr.end());
  line.insert(line.end(), version.begin(), version.end());

  std::vector<Bytes> got;
  std::vector<bool> kinds;
  FrameReader reader([&](const Bytes& f, bool variable) {
    got.push_back(f);
    kinds.push_back(variable);
  });
  // Fed in pieces of three bytes, as a slow line delivers them.
  for (size_t at = 0; at < line.size(); at += 3) reader.feed(line.data() + at, std::min<size_t>(3, line.size() - at));

  // Four frames are on the line, but the noise bytes and the broken start frame must give nothing.
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0], version);
  EXPECT_EQ(got[1], ubr);
  EXPECT_EQ(got[2], version);
  EXPECT_EQ(kinds, (std::vector<bool>{false, true, false}));
}
