// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/Utf.h"

#include <gtest/gtest.h>

namespace {

// Pins the conversions between UTF-16 and UTF-8, for characters of one to four UTF-8 bytes and for
// malformed input, which is replaced rather than rejected.
TEST(Utf, roundTripsTextOfEveryPlane) {
  const std::u16string text = u"a\u00E9\u20AC\U0001F600/\\";
  EXPECT_EQ(platform::ToUtf8(text), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80/\\");
  EXPECT_EQ(platform::FromUtf8(platform::ToUtf8(text)), text);
}

TEST(Utf, badInputBecomesReplacementCharacters) {
  const struct {
    std::string utf8;
    std::u16string utf16;
  } cases[] = {
      {"\xFF"
       "a",
       u"\uFFFDa"},
      {"\xC3", u"\uFFFD"},                      // truncated sequence
      {"\xC0\xAF", u"\uFFFD\uFFFD"},            // overlong '/'
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
  };
  for (const auto& c : cases) EXPECT_EQ(platform::FromUtf8(c.utf8), c.utf16);
  // A lone surrogate has no UTF-8 form, so it becomes U+FFFD (EF BF BD); the x after it survives.
  EXPECT_EQ(platform::ToUtf8(u"\xD800x"), "\xEF\xBF\xBDx");
}

}  // namespace
