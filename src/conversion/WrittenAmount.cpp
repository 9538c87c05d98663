// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/WrittenAmount.h"

#include <algorithm>

#include "conversion/AmountText.h"

namespace {

// Decides whether a text is an amount with currency marks or digit grouping, and if so reduces it
// to plain digits and a decimal point. ReadWrittenAmount cuts out the span from first to last
// digit, has ReadSide judge what stands before and after it, and only then lets
// ReadNumberSeparators settle which separator is the decimal one. Each doubtful case ends in an
// empty result, so the caller can tell it from a converted amount.
bool IsSeparator(char16_t c) { return c == u'.' || c == u','; }

// The currency signs of the Basic Multilingual Plane ("$", "€", "£", "¥", "₹", …).
bool IsCurrencySign(char16_t c) {
  return c == u'$' || (c >= u'\u00A2' && c <= u'\u00A5') || c == u'\u058F' || c == u'\u060B' || c == u'\u07FE' ||
         c == u'\u07FF' || c == u'\u09F2' || c == u'\u09F3' || c == u'\u09FB' || c == u'\u0AF1' || c == u'\u0BF9' ||
         c == u'\u0E3F' || c == u'\u17DB' || (c >= u'\u20A0' && c <= u'\u20C0') || c == u'\uA838' || c == u'\uFDFC' ||
         c == u'\uFE69' || c == u'\uFF04' || c == u'\uFFE0' || c == u'\uFFE1' || c == u'\uFFE5' || c == u'\uFFE6';
}

bool IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// Letters of the scripts that currency words are written in: Latin (with its
// accented forms, "zł", "Kč"), Greek and Cyrillic ("руб").
bool IsWordLetter(char16_t c) {
  // The multiplication and division signs lie inside the accented Latin range, so they are taken
  // out by hand.
  return IsAsciiLetter(c) || (c >= u'\u00C0' && c <= u'\u024F' && c != u'\u00D7' && c != u'\u00F7') ||
         (c >= u'\u0370' && c <= u'\u052F');
}

// What stands on one side of the number.
struct Side {
  bool onlyMarks = true;    // currency signs, words and spaces only
  bool saysAmount = false;  // a currency sign, a code, or a word set apart by a space
};

// `text` is the side; `touching` the index in it of the character next to the number.
Side ReadSide(std::u16string_view text, std::size_t touching) {
  Side side;
  std::size_t wordStart = 0;
  std::size_t wordLength = 0;
  bool upperAscii = true;
  const auto endWord = [&](std::size_t end) {
    if (wordLength == 0) return;
    // In "a1" the word touches the number and is no code, so it says nothing; "USD5" passes as
    // three capitals, and "5 zł" because a space parts the word from the digit.
    const bool touchesNumber = touching >= wordStart && touching < end;
    if (!touchesNumber || (wordLength == 3 && upperAscii)) side.saysAmount = true;
    wordLength = 0;
    upperAscii = true;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    // A full stop continues a word, as in "руб.", but cannot start one, so the suffix of "5."
    // counts as foreign text.
    if (IsWordLetter(c) || (c == u'.' && wordLength > 0)) {
      if (wordLength == 0) wordStart = i;
      ++wordLength;
      upperAscii = upperAscii && c >= u'A' && c <= u'Z';
      continue;
    }
    endWord(i);
    if (IsCurrencySign(c)) {
      side.saysAmount = true;
    } else if (!IsAmountSpace(c)) {
      side.onlyMarks = false;
      return side;
    }
  }
  // A word that runs to the end of the side has no following character to close it.
  endWord(text.size());
  return side;
}

}  // namespace

bool IsAmountSpace(char16_t c) { return c == u' ' || c == u'\u00A0' || c == u'\u202F' || c == u'\u2009'; }

bool IsDigitGroupingMark(char16_t c) { return IsAmountSpace(c) || c == u'\'' || c == u'\u2019'; }

std::u16string ReadNumberSeparators(std::u16string_view number, bool decimalComma) {
  const std::size_t lastPoint = number.rfind(u'.');
  const std::size_t lastComma = number.rfind(u',');
  const bool grouped = std::any_of(number.begin(), number.end(), IsDigitGroupingMark);
  char16_t decimal = u'.';
  if (lastComma != std::u16string_view::npos) {
    if (lastPoint != std::u16string_view::npos) {
      // The later mark wins: "1.234,50" gives "1234.50", and so does "1,234.50".
      decimal = lastComma > lastPoint ? u',' : u'.';
    } else if (decimalComma || grouped) {
      // Without either condition the comma is dropped as grouping, so "12,50" becomes "1250".
      decimal = u',';
    }
  }
  std::u16string digits;
  digits.reserve(number.size());
  for (const char16_t c : number) {
    if (IsAmountDigit(c)) digits.push_back(c);
    else if (c == decimal) digits.push_back(u'.');
  }
  return digits;
}

std::optional<std::u16string> ReadWrittenAmount(std::u16string_view text, bool decimalComma) {
  const std::size_t firstDigit = text.find_first_of(u"0123456789");
  if (firstDigit == std::u16string_view::npos) return std::nullopt;
  const std::size_t lastDigit = text.find_last_of(u"0123456789");
  // One separator right before the first digit belongs to the number, so "$.50" keeps its decimal
  // point.
  const std::size_t begin = firstDigit > 0 && IsSeparator(text[firstDigit - 1]) ? firstDigit - 1 : firstDigit;
  const std::u16string_view number = text.substr(begin, lastDigit + 1 - begin);

  bool groupingMarks = false;
  for (const char16_t c : number) {
    // Any other character between the first and last digit, as in "5x5", rejects the text.
    if (IsDigitGroupingMark(c)) groupingMarks = true;
    else if (!IsAmountDigit(c) && !IsSeparator(c)) return std::nullopt;
  }
  const bool bothSeparators =
      number.find(u'.') != std::u16string_view::npos && number.find(u',') != std::u16string_view::npos;

  const std::u16string_view before = text.substr(0, begin);
  const std::u16string_view after = text.substr(lastDigit + 1);
  const Side prefix = ReadSide(before, before.empty() ? 0 : before.size() - 1);
  const Side suffix = ReadSide(after, 0);
  if (!prefix.onlyMarks || !suffix.onlyMarks) return std::nullopt;
  // A bare "1,000" stops here: no mark at either side, no grouping mark, and only one kind of
  // separator.
  if (!prefix.saysAmount && !suffix.saysAmount && !groupingMarks && !bothSeparators) return std::nullopt;
  return NormaliseAmount(ReadNumberSeparators(number, decimalComma)).text;
}
