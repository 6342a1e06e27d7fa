/*
 * Checks the link's byte formats. Command frames are built and checked against known byte strings
 * and the CRC-16/MODBUS check value. Variable frames are encoded per type byte on the send side
 * and decoded per kind on the receive side. ConvertToFloat's byte order and hex parsing are tested
 * on their own.
 */
#include <gtest/gtest.h>

#include "core/Bytes.h"
#include "link/FrameCodec.h"

using namespace varmex;

namespace {

// A string that does not parse fails the test through the EXPECT, yet whatever was parsed is still
// returned.
Bytes hex(const char* text) {
  Bytes b;
  EXPECT_TRUE(parseHex(text, b)) << text;
  return b;
}

}  // namespace

TEST(FrameCrc, MatchesTheModbusCheckValue) {
  const std::string text = "123456789";
  // "123456789" is the usual CRC check input, and 0x4B37 is the published MODBUS result for it.
  EXPECT_EQ(frameCrc(reinterpret_cast<const uint8_t*>(text.data()), text.size()), 0x4B37);
}

// The vectors show the command layout. In "AA 03 01 00 13 64 36 51" come the start byte, sender 3,
// payload length 1, command 0x0013 = 19 high byte first, payload 0x64 = 100, and then two CRC
// bytes.
TEST(CommandFrame, KnownVectors) {
  struct Case {
    uint8_t sender;
    uint16_t cmd;
    Bytes payload;
    const char* expected;
  } cases[] = {
      {2, 0, {}, "AA 02 00 00 00 A0 3D"},                       // the link check
      {3, 6, {}, "AA 03 00 00 06 5E BC"},                       // the version probe
      {3, 19, {100}, "AA 03 01 00 13 64 36 51"},                 // fuel-pump code
      {3, 2, {}, "AA 03 00 00 02 9D BD"},                       // work time
      {3, 5, {1, 2}, "AA 03 02 00 05 01 02 A9 F8"},             // a profile button
      {3, 0x0120, {0x25, 0x1C, 0x00, 0x14}, "AA 03 04 01 20 25 1C 00 14 51 C3"},
      {3, 0x0123, {2}, "AA 03 01 01 23 02 DC 94"},
      {3, 0x0404, {17, 0, 12}, "AA 03 03 04 04 11 00 0C CF 59"},
      {3, 0x0121, {3, 4}, "AA 03 02 01 21 03 04 3C 38"},
  };
  for (const auto& c : cases) {
    const Bytes frame = buildCommandFrame(c.sender, c.cmd, c.payload);
    EXPECT_EQ(toHex(frame), c.expected);
    EXPECT_TRUE(commandFrameCrcGood(frame));
  }
}

TEST(CommandFrame, CrcCheckRejectsAnyChangedByteAndShortFrames) {
  Bytes frame = hex("AA 03 01 00 13 64 36 51");
  // Byte 0 is skipped. Flipping bit 4 of any later byte, the CRC bytes included, must fail the
  // check.
  for (size_t i = 1; i < frame.size(); ++i) {
    Bytes bad = frame;
    bad[i] ^= 0x10;
    EXPECT_FALSE(commandFrameCrcGood(bad)) << "byte " << i;
  }
  // The length byte claims five payload bytes where one is present, and the check must fail rather
  // than read past the end.
  EXPECT_FALSE(commandFrameCrcGood(hex("AA 03 05 00 13 64 36 51")));  // announces more than it holds
}

TEST(VariableFrame, UbrReadIsTheKnownFrame) {
  // Here the value field holds FF FF FF FF although the value given is 0.
  const Bytes frame = buildVariableFrame("P", "UBR", 0x30, 0, 0);
  EXPECT_EQ(toHex(frame), "AA 50 55 42 52 30 00 00 00 FF FF FF FF 0F B0");
  EXPECT_TRUE(variableFrameCrcGood(frame));
}

// Address 0x123456 is written low byte first at offsets 6..8. Narrow kinds put their bytes at the
// end of the value field, low first: kind 3 with 0x1234 gives 00 00 34 12. Kind 0 always gives FF
// FF FF FF. Kind 7 writes a float of the value rounded to the nearest integer, halves to even, so
// 2.5 is sent as 2.0 and 3.5 as 4.0.
TEST(VariableFrame, SendSideEncodingPlacesSmallValuesAtTheEnd) {
  struct Case {
    uint8_t typ;
    double val;
    const char* value4;
  } cases[] = {
      {0, 123, "FF FF FF FF"},  {1, 0x7F, "00 00 00 7F"},       {2, -2, "00 00 00 FE"},
      {3, 0x1234, "00 00 34 12"}, {4, -1, "00 00 FF FF"},        {5, 0x12345678, "78 56 34 12"},
      {6, -2, "FE FF FF FF"},   {7, 2.5, "00 00 00 40"},  // the nearest integer, halves to even: 2.0
      {7, 3.5, "00 00 80 40"},  {1, 2.5, "00 00 00 02"},
  };
  for (const auto& c : cases) {
    const Bytes frame = buildVariableFrame("P", "ABC", c.typ, 0x123456, c.val);
    EXPECT_EQ(toHex(Bytes(frame.begin() + 9, frame.begin() + 13)), c.value4) << "kind " << int(c.typ);
    EXPECT_EQ(toHex(Bytes(frame.begin() + 6, frame.begin() + 9)), "56 34 12");
    EXPECT_TRUE(variableFrameCrcGood(frame));
  }
}

// Receiving reads from the first value byte, low first, unlike sending: kind 1 reads FE as 254 and
// kind 2 reads it as -2. Kind 4 is signed 16-bit, kind 5 unsigned 32-bit, kind 6 signed 32-bit and
// kind 7 a float, while kind 0 decodes to 0.
TEST(VariableFrame, ReceiveSideDecoding) {
  struct Case {
    int kind;
    const char* value4;
    double expected;
  } cases[] = {
      {0, "12 34 56 78", 0},          {1, "FE 00 00 00", 254},         {2, "FE 00 00 00", -2},
      {3, "34 12 00 00", 0x1234},     {4, "FE FF 00 00", -2},          {4, "FF 7F 00 00", 32767},
      {5, "FF FF FF FF", 4294967295.0}, {6, "FF FF FF FF", -1},        {7, "00 00 20 40", 2.5},
      {7, "00 00 80 BF", -1},
  };
  for (const auto& c : cases) {
    const Bytes v = hex(c.value4);
    EXPECT_EQ(decodeVariableValue(c.kind, v.data()), c.expected) << "kind " << c.kind << " " << c.value4;
  }
}

// The first argument is the lowest-address byte, so 00 00 20 40 is the little-endian IEEE float
// 2.5.
TEST(ConvertToFloat, TakesTheLowestAddressFirst) {
  EXPECT_EQ(ConvertToFloat(0x00, 0x00, 0x20, 0x40), 2.5f);
  EXPECT_EQ(ConvertToFloat(0x00, 0x00, 0x80, 0x3F), 1.0f);
}

TEST(Hex, ParsesWithAndWithoutBlanksAndRejectsJunk) {
  Bytes b;
  // Blanks between digits are optional, and lower-case digits are accepted.
  EXPECT_TRUE(parseHex("AA0403 00 0f", b));
  EXPECT_EQ(toHex(b), "AA 04 03 00 0F");
  // An odd digit count and non-hex characters are both rejected.
  EXPECT_FALSE(parseHex("AA0", b));
  EXPECT_FALSE(parseHex("ZZ", b));
}
