// SPDX-License-Identifier: GPL-3.0-or-later
// What the user types or pastes into one amount field, and what the engine
// makes of the three fields and the caret, for each field as the source.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "conversion/ConversionEngine.h"
#include "conversion/ConverterFixture.h"

namespace conversion_test {
namespace {

struct SourceWrite {
  std::u16string text;
  std::size_t caret;
  bool operator==(const SourceWrite&) const = default;
};

// The engine's writes to field k: each text with the caret placed after it.
std::vector<SourceWrite> SourceWrites(const TestConverterView& view, int k) {
  std::vector<SourceWrite> writes;
  for (const auto& call : view.Writes()) {
    if (call.k != k) continue;
    if (call.op == Op::SetAmount) writes.push_back({call.text, std::u16string::npos});
    if (call.op == Op::PlaceCaret) {
      if (writes.empty()) {
        ADD_FAILURE() << "caret placed in field " << k << " without a write";
        continue;
      }
      writes.back().caret = static_cast<std::size_t>(call.value);
    }
  }
  return writes;
}

// The engine's writes to the other two fields, as (field, text).
std::vector<std::pair<int, std::u16string>> OtherWrites(const TestConverterView& view, int k) {
  std::vector<std::pair<int, std::u16string>> writes;
  for (const auto& call : view.Calls({Op::SetAmount})) {
    if (call.k != k) writes.emplace_back(call.k, call.text);
  }
  return writes;
}

std::pair<int, int> OthersOf(int k) {
  if (k == 1) return {2, 3};
  if (k == 2) return {1, 3};
  return {1, 2};
}

struct EditCase {
  const char* name;
  std::optional<std::u16string> before;  // the user's earlier edit of the field, if any
  std::u16string typed;                  // the field's text after the user's edit
  std::u16string shown;                  // the field's text afterwards
  std::optional<std::u16string> others;  // what both other fields are set to; nullopt: not written
  std::vector<SourceWrite> rewrites;     // the engine's writes back into the field
  friend void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }
};

const EditCase kEditCases[] = {
    {"emptied", std::nullopt, u"", u"", u"", {}},
    {"zero", std::nullopt, u"0", u"0", u"", {}},
    {"zeroPointZero", std::nullopt, u"0.0", u"0.0", u"", {}},
    {"negativeZero", std::nullopt, u"-0", u"-0", u"", {}},
    {"lonePointKeepsTheOthers", std::nullopt, u".", u".", std::nullopt, {}},
    {"pointAfterZero", u"0", u"0.", u"0.", std::nullopt, {}},
    {"pointAfterDigits", u"12", u"12.", u"12.", std::nullopt, {}},
    {"secondPointIsTakenBack", u"1.5", u"1.5.", u"1.5", std::nullopt, {{u"1.5", 3}}},
    {"digitAfterLoneZero", u"0", u"05", u"0", std::nullopt, {{u"0", 1}}},
    {"zeroAfterLoneZero", u"0", u"00", u"0", std::nullopt, {{u"0", 1}}},
    {"letterAfterLoneZero", u"0", u"0a", u"0", std::nullopt, {{u"0", 1}}},
    {"threeCharactersWithLeadingZeros", std::nullopt, u"005", u"005", u"5", {}},
    {"plainNumber", std::nullopt, u"12", u"12", u"12", {}},
    {"letterAtEnd", u"12", u"12a", u"12", u"12", {{u"12", 2}}},
    {"letterIntoEmptyField", u"", u"a", u"", u"", {{u"", 0}}},
    {"letterInFront", u"1", u"a1", u"a1", u"", {}},
    {"letterInMiddle", std::nullopt, u"5x5", u"55", u"55", {{u"55", 2}}},
    {"comma", std::nullopt, u"1,5", u"15", u"15", {{u"15", 2}}},
    {"exponentLetter", std::nullopt, u"1e3", u"13", u"13", {{u"13", 2}}},
    {"minusSign", u"5", u"-5", u"5", u"5", {{u"5", 1}}},
    {"leadingPoint", u"5", u".5", u"0.5", u"0.5", {{u"0.5", 3}}},
    {"threePoints", std::nullopt, u"1.2.3", u"1.23", u"1.23", {{u"1.23", 4}}},
    // The clean-up leaves "1.5", and the nested run writes it back once more.
    {"letterAfterDecimals", u"1.5", u"1.5x", u"1.5", u"1.5", {{u"1.5", 3}, {u"1.5", 3}}},
    // The clean-up leaves "3.", which the nested run accepts as it stands.
    {"letterAfterPoint", u"3.", u"3.x", u"3.", std::nullopt, {{u"3.", 2}}},
    {"onlyLetters", std::nullopt, u"abc", u"", u"", {{u"", 0}}},
    {"pointAndLetter", std::nullopt, u".x", u"0.", std::nullopt, {{u"0.", 2}}},
    // Bad paste: control characters, characters outside the BMP, lone
    // surrogates and zero characters are stripped like letters.
    {"controlCharacters", std::nullopt, u"\t1\n2\r", u"12", u"12", {{u"12", 2}}},
    {"emojiAtEnd", std::nullopt, u"1\U0001F600", u"1", u"1", {{u"1", 1}}},
    {"emojiInFront", std::nullopt, u"\U0001F6005", u"\U0001F6005", u"", {}},
    {"emojiBetweenDigits", std::nullopt, u"4\U0001F6002", u"42", u"42", {{u"42", 2}}},
    {"loneSurrogate", std::nullopt, std::u16string(1, u'\xD800'), u"", u"", {{u"", 0}}},
    {"zeroCharacterInside",
     std::nullopt,
     std::u16string(u"5\0"
                    u"5",
                    3),
     u"55",
     u"55",
     {{u"55", 2}}},
    {"spacesAround", std::nullopt, u" 5 ", u"5", u"5", {{u"5", 1}}},
    {"fullWidthDigits", std::nullopt, u"\uFF11\uFF12", u"", u"", {{u"", 0}}},
};

using EditParam = std::tuple<EditCase, int>;

class RecalculateEdit : public WithConverter<::testing::TestWithParam<EditParam>> {};

TEST_P(RecalculateEdit, fieldsAndCaretFollowTheEdit) {
  const auto& [c, k] = GetParam();
  const auto [j1, j2] = OthersOf(k);
  StartWithEqualRates(view);
  if (c.before) view.Type(k, *c.before);
  const std::u16string previous1 = view.Amount(j1);
  const std::u16string previous2 = view.Amount(j2);
  view.ClearLog();

  view.Type(k, c.typed);

  EXPECT_EQ(view.Amount(k), c.shown);
  EXPECT_EQ(SourceWrites(view, k), c.rewrites);
  if (!c.rewrites.empty()) {
    EXPECT_EQ(view.Caret(k), c.rewrites.back().caret);
  }
  if (c.others) {
    const std::vector<std::pair<int, std::u16string>> expected = {{j1, *c.others}, {j2, *c.others}};
    EXPECT_EQ(OtherWrites(view, k), expected);
    EXPECT_EQ(view.Amount(j1), *c.others);
    EXPECT_EQ(view.Amount(j2), *c.others);
  } else {
    EXPECT_TRUE(OtherWrites(view, k).empty());
    EXPECT_EQ(view.Amount(j1), previous1);
    EXPECT_EQ(view.Amount(j2), previous2);
  }
  EXPECT_TRUE(g_bRecalcReady);
  EXPECT_EQ(g_nRecalcSource, 0);
  EXPECT_FALSE(view.AnyCallFromAWriteNotification());
}

std::string EditName(const ::testing::TestParamInfo<EditParam>& info) {
  return std::string(std::get<0>(info.param).name) + "_field" + std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Typed, RecalculateEdit,
                         ::testing::Combine(::testing::ValuesIn(kEditCases), ::testing::Values(1, 2, 3)), EditName);

// 12.5 typed one character at a time: the field is rewritten, unchanged, at
// every digit after the ".", which puts the caret at the end each time.
struct Keystroke {
  std::u16string text;
  std::u16string others;
  std::vector<SourceWrite> rewrites;
};

class RecalculateKeystrokes : public WithConverter<::testing::TestWithParam<int>> {};

TEST_P(RecalculateKeystrokes, typingTwelvePointFiveDigitByDigit) {
  const int k = GetParam();
  const auto [j1, j2] = OthersOf(k);
  StartWithEqualRates(view);
  view.Type(k, u"");
  const Keystroke strokes[] = {
      {u"1", u"1", {}},
      {u"12", u"12", {}},
      {u"12.", u"12", {}},
      {u"12.5", u"12.5", {{u"12.5", 4}}},
      {u"12.50", u"12.5", {{u"12.50", 5}}},
  };
  for (const auto& stroke : strokes) {
    SCOPED_TRACE(std::string(stroke.text.begin(), stroke.text.end()));
    view.ClearLog();
    view.Type(k, stroke.text);
    EXPECT_EQ(SourceWrites(view, k), stroke.rewrites);
    EXPECT_EQ(view.Caret(k), stroke.text.size());
    EXPECT_EQ(view.Amount(k), stroke.text);
    EXPECT_EQ(view.Amount(j1), stroke.others);
    EXPECT_EQ(view.Amount(j2), stroke.others);
  }
}

TEST_P(RecalculateKeystrokes, caretInsideTheTextMovesToTheEndOnlyWhenRewritten) {
  const int k = GetParam();
  StartWithEqualRates(view);
  view.Type(k, u"15", 1);
  EXPECT_EQ(view.Caret(k), 1u);  // nothing written back: the user's caret stays
  view.Type(k, u"1.5", 2);
  EXPECT_EQ(view.Caret(k), 3u);
}

INSTANTIATE_TEST_SUITE_P(Typed, RecalculateKeystrokes, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& row) { return "field" + std::to_string(row.param); });

// Long pastes: no length limit, no crash, and the same rules as short ones.
class RecalculateLongPaste : public WithConverter<> {};

TEST_F(RecalculateLongPaste, thousandsOfDigitsOverflowAndLeaveTheOthersEmpty) {
  StartWithEqualRates(view);
  view.Type(2, u"5");
  const std::u16string digits(5000, u'9');
  view.Type(2, digits);
  EXPECT_EQ(view.Amount(2), digits);
  EXPECT_EQ(view.Amount(1), u"");
  EXPECT_EQ(view.Amount(3), u"");
}

TEST_F(RecalculateLongPaste, thousandsOfDecimalsAreKept) {
  StartWithEqualRates(view);
  const std::u16string text = u"0." + std::u16string(5000, u'1');
  view.Type(1, text);
  EXPECT_EQ(view.Amount(1), text);
  EXPECT_EQ(view.Caret(1), text.size());
  EXPECT_EQ(view.Amount(2), u"0.11111");
}

TEST_F(RecalculateLongPaste, largestFiniteAmountsPrintAllTheirDigits) {
  StartWithEqualRates(view);
  view.Type(1, u"1" + std::u16string(308, u'0'));
  const std::u16string shown = view.Amount(2);
  EXPECT_EQ(shown.size(), 309u);
  EXPECT_EQ(shown.find_first_not_of(u"0123456789"), std::u16string::npos);
  EXPECT_EQ(shown.substr(0, 16), u"1000000000000000");
}

TEST_F(RecalculateLongPaste, junkBetweenThousandsOfDigitsIsStripped) {
  StartWithEqualRates(view);
  std::u16string pasted;
  std::u16string expected = u"0.";  // the first "." stands before the first digit
  const std::u16string junk = u"x\x01\U0001F600,.-";
  for (int i = 0; i < 3000; ++i) {
    const char16_t digit = static_cast<char16_t>(u'0' + i % 10);
    pasted += junk;
    pasted += digit;
    expected += digit;
  }
  pasted += u'z';
  view.Type(3, pasted);
  EXPECT_EQ(view.Amount(3), expected);
  EXPECT_EQ(view.Caret(3), expected.size());
  EXPECT_EQ(view.Amount(1), u"0.0123457");
}

}  // namespace
}  // namespace conversion_test
