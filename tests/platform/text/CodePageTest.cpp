// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

namespace {

using platform::DecodeCodePage;
using platform::EncodeCodePage;

// Checks the conversion between code page bytes and UTF-16 text in both directions: single bytes,
// whole strings, the stop at a zero byte, and characters that have no byte of their own. The round
// trip starts at byte 1 because decoding ends at a zero.
TEST(CodePage, everyNonZeroByteRoundTrips) {
  std::string all;
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::u16string text = DecodeCodePage(all);
  ASSERT_EQ(text.size(), all.size());
  EXPECT_EQ(EncodeCodePage(text), all);
}

TEST(CodePage, decodesWindows1252AndC1Fallbacks) {
  const struct {
    unsigned char byte;
    char16_t ch;
  } cases[] = {
      {0x41, u'A'},      {0x80, u'\u20AC'}, {0x81, u'\u0081'}, {0x8D, u'\u008D'}, {0x8F, u'\u008F'}, {0x90, u'\u0090'},
      {0x9D, u'\u009D'}, {0x9F, u'\u0178'}, {0xA0, u'\u00A0'}, {0xE9, u'\u00E9'}, {0xFF, u'\u00FF'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::DecodeCodePageByte(c.byte), c.ch) << int(c.byte);
    EXPECT_EQ(static_cast<unsigned char>(platform::EncodeCodePageChar(c.ch)), c.byte) << int(c.byte);
  }
}

TEST(CodePage, decodingStopsAtTheFirstZeroByte) {
  // The explicit length takes in the bytes after the zero, so it is the decoder that stops there,
  // not the literal.
  EXPECT_EQ(DecodeCodePage(std::string_view("ab\0cd", 5)), u"ab");
  EXPECT_EQ(DecodeCodePage(std::string_view("\0ab", 3)), u"");
}

TEST(CodePage, charactersWithoutOneByteFormBecomeQuestionMarks) {
  // Cyrillic, a CJK character, and a pair of surrogates (one character outside the BMP).
  EXPECT_EQ(EncodeCodePage(u"a\u0416\u4E2D\U0001F600b"),
            "a???"
            "?b");
}

TEST(CodePage, sixteenBitTextDecodesAsNearlyEmpty) {
  // "<date>" in UTF-16LE: the second byte is already zero.
  const std::string utf16le("<\0d\0a\0t\0e\0>\0", 12);
  EXPECT_EQ(DecodeCodePage(utf16le), u"<");
}

}  // namespace
