#include <gtest/gtest.h>

#include "interp/ParamFormula.h"

namespace varmex {
namespace {

struct ParamCase {
  const char* formula;
  int mode;
  int offset;
  Extended value;
  int error;
};

TEST(ParamFormula, PlaceholdersFromFrameOrMemoryImage) {
  // Seven payload bytes, then the CRC.
  const Bytes frame{0xAA, 0x04, 0x07, 0x00, 0x0F, 0x01, 0xF4, 0x07, 0xFF, 0xFF, 0xFF, 0x96, 0x12, 0x34};
  const Bytes memory{10, 20, 30, 255};
  TMathParser p;
  const ParamCase cases[] = {
      {"(a1*256+a2)/10", 1, 0, 50, 0},
      {"a4+a5+a6", 1, 0, 765, 0},    // replacements lengthen the text as they go
      {"abs(a7-200)", 1, 0, 50, 0},  // the "a" of "abs" is not a placeholder
      {"a05", 1, 0, 255, 0},
      {"a000000000000000000001", 1, 0, 1, 0},
      {"a6/10", 1, 0, 25.5L, 0},
      {"a1", 1, 1, 244, 0},
      {"a1", 1, -1, 15, 0},
      {"A1", 1, 0, 0, 1},
      {"a1+a", 1, 0, 1, 1},
      {"a", 1, 0, 0, 1},
      {"a8+1", 1, 0, 1, 1},            // past the payload, on the CRC: stays in the text
      {"a10+1", 1, 0, 1, 1},           // past the frame: stays in the text
      {"a7", 1, 1, 0, 1},              // the offset does not reach the CRC either
      {"a1", 1, -6, 0, 1},             // before the frame
      {"a99999999999+2", 1, 0, 2, 1},  // not a 32-bit number: stays in the text
      {"a0+a3", 0, 0, 265, 0},
      {"a1", 0, 2, 255, 0},
      {"a4", 0, 0, 0, 1},
      {"a1", 7, 0, 20, 0},  // any mode but 1 reads the memory image
  };
  for (const auto& c : cases) {
    p.CalcFormula("1/0");  // a pending error is cleared first
    EXPECT_EQ(CalcParamFormula(p, c.formula, c.mode, c.offset, frame, memory), c.value) << c.formula;
    EXPECT_EQ(p.GetError(), c.error) << c.formula;
  }
  EXPECT_EQ(CalcParamFormula(p, "a1", 0, 0, frame, {}), 0);
  EXPECT_EQ(p.GetError(), 1);
}

// A frame that declares more payload than it holds, or one too short for a length, reads what it holds.
TEST(ParamFormula, ShortFramesGiveWhatTheyHold) {
  TMathParser p;
  EXPECT_EQ(CalcParamFormula(p, "a1+a2", 1, 0, Bytes{0xAA, 0x04, 0x09, 0x00, 0x0F, 5, 6}, {}), 11);
  EXPECT_EQ(p.GetError(), 0);
  EXPECT_EQ(CalcParamFormula(p, "a3", 1, 0, Bytes{0xAA, 0x04, 0x09, 0x00, 0x0F, 5, 6}, {}), 0);
  EXPECT_EQ(p.GetError(), 1);
  EXPECT_EQ(CalcParamFormula(p, "a0", 1, -3, Bytes{0xAA, 0x04}, {}), 4);
}

TEST(ParamFormula, ReplacementText) {
  const Bytes bytes{0, 7, 200};
  EXPECT_EQ(ReplacePlaceholder("a0*a1+a2,a3 tan(a)", bytes, 0), "0*7+200,a3 tan(a)");
  EXPECT_EQ(ReplacePlaceholder("a2147483648", bytes, 0), "a2147483648");
  EXPECT_EQ(ReplacePlaceholder("", bytes, 0), "");
}

TEST(ParamFormula, EngineFaultsPassOut) {
  TMathParser p;
  EXPECT_ANY_THROW(CalcParamFormula(p, "$123456789+a1", 1, 0, Bytes{0xAA, 0, 0, 0, 0, 1}, {}));
}

}  // namespace
}  // namespace varmex
