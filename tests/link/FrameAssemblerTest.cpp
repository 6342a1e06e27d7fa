#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/FrameAssembler.h"
#include "link/FrameCodec.h"

using namespace varmex;

namespace {

// Writes every completed frame as "C good AA ..." / "V bad AA ..." and every abandoned one as "abandoned N".
struct Log : FrameSink {
  std::vector<std::string> lines;
  void frameCompleted(const AssembledFrame& f) override {
    lines.push_back(std::string(f.kind == FrameKind::Command ? "C " : "V ") + (f.crcGood ? "good " : "bad ") +
                    toHex(f.bytes));
  }
  void frameAbandoned(const Bytes& partial) override { lines.push_back("abandoned " + std::to_string(partial.size())); }
};

Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

std::string good(const Bytes& f) { return (f[1] >= 0x40 ? "V good " : "C good ") + toHex(f); }

std::vector<std::string> assemble(const std::vector<Bytes>& chunks) {
  FrameAssembler a;
  Log log;
  for (const auto& c : chunks) a.feed(c, log);
  return log.lines;
}

const Bytes kStatus = buildCommandFrame(0x04, 3, {0x10, 0x20, 0x30});
const Bytes kVersion = buildCommandFrame(0x04, 6, {6, 0, 0, 0});
const Bytes kVariable = buildVariableFrame("P", "UBR", 0x03, 0x000102, 4660);

// A payload of two bytes, the first 0xAA, whose CRC also holds an 0xAA.
Bytes frameWithStartBytesInside() {
  for (int x = 0; x < 65536; ++x) {
    Bytes f = buildCommandFrame(0x04, 0xAA, {0xAA, static_cast<uint8_t>(x), static_cast<uint8_t>(x >> 8)});
    if (f[8] == 0xAA || f[9] == 0xAA) return f;
  }
  return {};
}

}  // namespace

TEST(FrameAssembler, FindsFramesInAByteStream) {
  Bytes badCrc = kStatus;
  badCrc.back() ^= 0x01;
  Bytes badVariable = kVariable;
  badVariable[10] ^= 0x80;
  const Bytes inner = frameWithStartBytesInside();
  ASSERT_FALSE(inner.empty());
  const Bytes maxPayload = buildCommandFrame(0x04, 1, Bytes(249, 0xAA));  // ends at index 255, the last allowed

  struct Case {
    const char* what;
    std::vector<Bytes> chunks;
    std::vector<std::string> expected;
  } cases[] = {
      {"two frames in one chunk, in order", {cat({kStatus, kVersion})}, {good(kStatus), good(kVersion)}},
      {"noise before and between frames is skipped",
       {cat({{0x00, 0x55, 0xFF}, kStatus, {0x13, 0x37}, kVersion})},
       {good(kStatus), good(kVersion)}},
      {"0xAA in the payload and the CRC does not restart the frame",
       {cat({inner, kStatus})},
       {good(inner), good(kStatus)}},
      {"a frame split over three chunks",
       {Bytes(kStatus.begin(), kStatus.begin() + 2), Bytes(kStatus.begin() + 2, kStatus.begin() + 6),
        Bytes(kStatus.begin() + 6, kStatus.end())},
       {good(kStatus)}},
      {"a bad CRC is still a completed frame", {cat({badCrc, kStatus})}, {"C bad " + toHex(badCrc), good(kStatus)}},
      {"a variable frame then a command frame", {cat({kVariable, kStatus})}, {good(kVariable), good(kStatus)}},
      {"a variable frame with a bad CRC", {badVariable}, {"V bad " + toHex(badVariable)}},
      {"the longest payload a window holds", {maxPayload}, {good(maxPayload)}},
      {"a lone start byte waits for more", {{0xAA}}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(assemble(c.chunks), c.expected) << c.what;
}

TEST(FrameAssembler, ResultDoesNotDependOnHowTheStreamIsCut) {
  const Bytes stream = cat({{0x01}, kStatus, kVariable, {0x77}, kVersion});
  const auto whole = assemble({stream});
  ASSERT_EQ(whole.size(), 3u);
  for (size_t cut = 1; cut < stream.size(); ++cut) {
    EXPECT_EQ(assemble({Bytes(stream.begin(), stream.begin() + cut), Bytes(stream.begin() + cut, stream.end())}), whole)
        << "cut at " << cut;
  }
  std::vector<Bytes> singles;
  for (uint8_t b : stream) singles.push_back({b});
  EXPECT_EQ(assemble(singles), whole);
}

TEST(FrameAssembler, AnOversizedFrameIsDroppedWhenItsWindowRunsOut) {
  // n = 250 announces a frame of 257 bytes: it can never complete inside 256.
  Bytes oversized = {0xAA, 0x04, 250, 0x00, 0x01};
  oversized.resize(256, 0xAA);  // start bytes inside the window are ordinary bytes
  // The byte after the window starts a new frame when it is 0xAA...
  EXPECT_EQ(assemble({cat({oversized, kStatus})}), (std::vector<std::string>{"abandoned 256", good(kStatus)}));
  // ...and is skipped, like noise, otherwise.
  EXPECT_EQ(assemble({cat({oversized, {0x00}, kStatus})}), (std::vector<std::string>{"abandoned 256", good(kStatus)}));
}

TEST(FrameAssembler, KeepsItsStateInTheReceiveStateItIsGiven) {
  ReceiveState rx;
  Log log;
  FrameAssembler(rx).feed(Bytes(kStatus.begin(), kStatus.begin() + 4), log);
  EXPECT_EQ(rx.RxCountdown, 253);
  EXPECT_EQ(rx.RxPayloadLength, 3);
  EXPECT_EQ(rx.RxBuffer.size(), 4u);
  // A second assembler over the same state goes on where the first stopped, as receive events do.
  FrameAssembler(rx).feed(Bytes(kStatus.begin() + 4, kStatus.end()), log);
  EXPECT_EQ(rx.RxCountdown, 0);
  EXPECT_TRUE(rx.RxBuffer.empty());
  EXPECT_EQ(rx.RxCrc, kStatus[8] * 256 + kStatus[9]);
  EXPECT_EQ(log.lines, std::vector<std::string>{good(kStatus)});
}
