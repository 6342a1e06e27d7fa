#include <gtest/gtest.h>

#include "core/TextCodec.h"

using namespace varmex;

TEST(TextCodec, Utf8IsKeptAndABomDropped) {
  EXPECT_EQ(decodeTextFile("\xEF\xBB\xBF\xD0\x9F\x09"), "\xD0\x9F\x09");
  EXPECT_TRUE(isValidUtf8("plain ascii\x0B"));
}

TEST(TextCodec, InvalidUtf8IsReadAsWindows1251) {
  // "Привет" in Windows-1251, and the byte 0xB9 (numero sign).
  EXPECT_EQ(decodeTextFile("\xCF\xF0\xE8\xE2\xE5\xF2\xB9"), "Привет№");
  EXPECT_FALSE(isValidUtf8("\xC0\x80"));  // overlong
}

TEST(TextCodec, CodePointsRoundTrip) {
  const std::string text = "a°Ж日";
  EXPECT_EQ(utf8ToU32(text), U"a°Ж日");
  EXPECT_EQ(u32ToUtf8(utf8ToU32(text)), text);
}
