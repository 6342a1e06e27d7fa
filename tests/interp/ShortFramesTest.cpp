// Answers whose declared length runs past the bytes received, and answers shorter than what their table entry
// reads: nothing beyond the packet is read (the sanitizer build proves it), and what is decoded is sound.
#include "InterpFixture.h"

using namespace varmex;
using namespace varmex::test;

namespace {

struct ShortFrames : InterpFixture {
  void SetUp() override {
    addColumn(92, "a1+a2+a3+a4+a5+a6+a7+a8");
    addColumn(92, "a1,120,121");
    addHandler({0x0F, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 1);
    addHandler({0x0F}, 1);
    addHandler({0x02}, 1);
    settingCommands({"5"});
    s.device.DeviceVersion = {6, 0, 0, 0};
  }
  // AA, sender, a declared length, command, then only `payload`: no CRC, the length may lie.
  static Bytes truncated(uint8_t declared, uint16_t command, const Bytes& payload) {
    Bytes frame{0xAA, kStatus, declared, static_cast<uint8_t>(command >> 8), static_cast<uint8_t>(command)};
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
  }
};

// Whatever a frame declares, its formulas read only the payload bytes it carries: a column that needs a byte
// beyond them (or one of the CRC's) shows the error mark, never a number made of other bytes.
TEST_F(ShortFrames, NothingIsReadPastThePacket) {
  const uint16_t commands[] = {0x0121, 0x0120, 0x0122, 0x0123, 0x0404, 0x0004, 0x000B,
                               0x002A, 0x002B, 0x0006, 0x0002, 0x0005, 0x000F};
  const Bytes payloads[] = {
      {}, {17}, {3, 1}, {0, 1, 2}, {1, 1, 1, 1, 1, 1}, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7, 8}};
  int rowsChecked = 0;
  for (bool awaiting : {false, true}) {
    s.selection.VersionRequestActive = awaiting;
    for (uint16_t command : commands) {
      for (const Bytes& payload : payloads) {
        for (const bool whole : {false, true}) {
          SCOPED_TRACE(::testing::Message() << std::hex << command << " " << toHex(payload) << (whole ? " whole" : ""));
          const int rows = s.grids.StringGrid1.rowCount();
          interpret(whole ? buildCommandFrame(kStatus, command, payload) : truncated(250, command, payload));
          if (s.grids.StringGrid1.rowCount() == rows) continue;
          ++rowsChecked;
          int sum = 0;
          for (uint8_t b : payload) sum += b;
          EXPECT_EQ(lastRowCell(1), payload.size() >= 8 ? std::to_string(sum) : std::string(kFormulaErrorMark));
          if (payload.empty())
            EXPECT_EQ(lastRowCell(2), kFormulaErrorMark);
          else
            EXPECT_NE(lastRowCell(2), kFormulaErrorMark);
        }
      }
    }
  }
  EXPECT_GT(rowsChecked, 0);
  for (size_t size = 0; size < 5; ++size) {
    const int rows = s.grids.StringGrid1.rowCount();
    interpret(Bytes(size, 0xAA));
    EXPECT_EQ(s.grids.StringGrid1.rowCount(), rows);
  }
}

TEST_F(ShortFrames, DecodingUsesOnlyTheBytesReceived) {
  interpret(truncated(200, 0x000B, {0, 4, 7, 9}));
  EXPECT_EQ(s.device.MemoryImage, (Bytes{0, 0, 0, 0, 7, 9}));
  interpret(truncated(9, 0x0004, {1, 2}));
  EXPECT_EQ(s.device.IdentityBytes, (std::array<int, 5>{1, 2, 0, 0, 0}));
  interpret(truncated(9, 0x0005, {1, 2}));
  EXPECT_EQ(s.device.SettingsBytes, (Bytes{1, 2}));
}

}  // namespace
