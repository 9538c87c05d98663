// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

// Checks how text turns into a double and how UTF-16 text turns into single bytes. One table pairs
// texts with exact values and a single loop runs them all. Separate tests take overflow, the sign
// of zero and a locale with a decimal comma, which must not change the result.
struct Case {
  std::u16string text;
  double value;
};

const Case kCases[] = {
    {u"", 0.0},        {u"1.25", 1.25},   {u"  \t\n1.25", 1.25}, {u"+3", 3.0},        {u"-2", -2.0}, {u" 1.25 ", 1.25},
    {u".5", 0.5},      {u"5.", 5.0},      {u".", 0.0},           {u"-.", 0.0},        {u"+", 0.0},   {u"1e3", 1000.0},
    {u"1E-2", 0.01},   {u"2e+2x", 200.0}, {u"1e", 1.0},          {u"1e+", 1.0},       {u"1,5", 1.0}, {u"12abc", 12.0},
    {u"abc", 0.0},     {u"0x1A", 0.0},    {u"inf", 0.0},         {u"-infinity", 0.0}, {u"nan", 0.0}, {u"1.5.6", 1.5},
    {u"00012", 12.0},  {u"\u00A01", 0.0},  // no-break space is not white space in the "C" locale
    {u"\u20AC5", 0.0},
};

TEST(StringToDouble, readsTheLeadingDecimalNumber) {
  for (const auto& c : kCases) {
    EXPECT_EQ(StringToDouble(c.text), c.value) << std::string(c.text.begin(), c.text.end());
  }
}

TEST(StringToDouble, extremesFollowTheRuntimeLibrary) {
  EXPECT_EQ(StringToDouble(u"1e999"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(StringToDouble(u"-1e999"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(StringToDouble(u"1e-999"), 0.0);
  // Since -0.0 == 0.0 holds, an equality check could not tell whether the minus was kept; the sign
  // bit can.
  EXPECT_TRUE(std::signbit(StringToDouble(u"-0")));
  EXPECT_EQ(StringToDouble(std::u16string(400, u'9')), std::numeric_limits<double>::infinity());
}

TEST(StringToDouble, ignoresADecimalCommaLocale) {
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // The name is copied because a later setlocale call may overwrite the string behind the returned
  // pointer.
  const std::string saved = previous != nullptr ? previous : "C";
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_EQ(StringToDouble(u"1.25"), 1.25);
  EXPECT_EQ(StringToDouble(u"1,25"), 1.0);
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(WideToNarrow, copiesTheTextWithATerminatingZero) {
  const std::u16string text = u"12.5 \u00E9\u0416";
  const auto narrow = WideToNarrow(text);
  // Seven characters and the closing zero make 8 bytes. The accented letter becomes the byte E9,
  // and the Cyrillic one becomes a question mark.
  EXPECT_EQ(std::memcmp(narrow.get(), "12.5 \xE9?", text.size() + 1), 0);
  EXPECT_EQ(WideToNarrow(u"")[0], '\0');
}

}  // namespace
