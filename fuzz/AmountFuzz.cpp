// SPDX-License-Identifier: GPL-3.0-or-later
// Any text typed or pasted into each amount field in turn, through the test
// view and the real change handlers, on a table with ordinary and extreme
// rates.
//
// Input: bytes 0-2 pick the currency of lists 1-3 (modulo the rows), byte 3
// picks how the rest is read (bit 0 set: UTF-16LE code units, so any
// character can be put in; clear: one character per byte in the 8-bit code
// page, which keeps seeds readable) and, by its bit 1, whether the program
// started under a decimal-comma locale (de_DE). The rest is the text S, left
// in field k by one keystroke ("typed"), and then put in at once ("pasted").
//
// A result "shows" an amount as ShownResult.h says: five decimals, or six
// significant digits (up to fifteen decimals) below 0.1, within half its
// last decimal; empty when it is not finite.
//
// After S comes into field k (the other fields showing a conversion of 1):
// - the engine is idle and armed again, and none of its own writes ran it;
// - a calculation (IsCalculation) stays as it came; it is marked exactly
//   when it has no value, and then the others are as they were (typed) or
//   empty (pasted); otherwise finishing the edit replaces it by a clean
//   amount that shows its value, the others stay, and they show that value
//   converted (or are empty for zero);
// - an amount as prices write it (ReadWrittenAmount) ends as entering its
//   clean number the same way would;
// - no other S is marked, but a pasted one without a digit.
// Every other typed S keeps the field's own clean-up:
// - field k is S as typed, or S without its last character (a second "."
//   typed last), or clean: digits and at most one ".", not in front, keeping
//   every digit of S in order (with a "0" put before a leading "."), or just
//   the "0" of a text that starts with "0";
// - the other two fields are both as they were, both empty, or both show
//   field k's value at the two rates;
// - results only beside a clean field k that ends in a digit and reads as
//   non-zero; empty only beside a field k that is empty or reads as zero;
// - an empty S empties the others; an S whose only "." is its last character
//   changes nothing; a two-character S starting with "0" and not ending in
//   "." leaves "0" and the other fields as they were;
// - a clean S that ends in a digit, reads as non-zero and is not a
//   two-character text starting with "0" is kept and converted;
// - any other S ending in a character that is neither a digit nor "." ends as
//   typing its clean text (NormaliseAmount) would;
// - a converted state is stable: typing field k's text again changes nothing
//   (unless it is a two-character text starting with "0", as "-05" leaves).
// Every other pasted S reads as typing would have left it:
// - one without a digit stays as pasted, and the others are emptied;
// - else field k is its clean text, or "0" for a clean text of two
//   characters that starts with "0" and does not end in "."; the others show
//   its value converted (a "." last read as nothing), or are empty for zero;
// - pasting field k's text again changes nothing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "ShownResult.h"
#include "conversion/AmountCalculation.h"
#include "conversion/AmountText.h"
#include "conversion/ConversionEngine.h"
#include "conversion/WrittenAmount.h"
#include "data/CurrencyTable.h"
#include "data/NumberText.h"
#include "platform/text/CodePage.h"
#include "platform/text/Utf.h"
#include "platform/window/DecimalSeparator.h"
#include "support/ConverterStart.h"
#include "support/TestConverterView.h"

namespace {

using testing_support::TestConverterView;

struct Row {
  const char* code;
  const char* rate;
};

// Ordinary rates, a negative one, and two that drive results to overflow and
// underflow. The list reader admits none of the last three, so they are put
// in the table directly: the engine must not rely on every table having come
// through it.
constexpr std::array<Row, 6> kRows{
    {{"USD", "1"}, {"EUR", "0.6412"}, {"JPY", "104.25"}, {"NEG", "-2"}, {"BIG", "1e300"}, {"TNY", "1e-300"}}};

void LoadTable() {
  g_currencyTable.Clear();
  for (const Row& row : kRows)
    g_currencyTable.AppendRow(platform::Widen(row.code), u"Currency", platform::Widen(row.rate));
  fuzz_support::Require(g_currencyTable.codes().size() == kRows.size(), "the fuzzer's currency table did not load");
}

using Rows = std::array<std::size_t, 3>;
using Fields = std::array<std::u16string, 3>;

// How a text comes into a field: left there by one keystroke, or put in at
// once (a paste).
enum class Entry { typed, pasted };

[[noreturn]] void Fail(const char* what, Entry entry, std::u16string_view text, int k, const Fields& fields) {
  std::fprintf(stderr, "amount invariant broken: %s\n  %s into field %d: \"%s\"\n", what,
               entry == Entry::pasted ? "pasted" : "typed", k, platform::ToUtf8(text).c_str());
  for (int j = 0; j < 3; ++j) std::fprintf(stderr, "  field %d: \"%s\"\n", j + 1, platform::ToUtf8(fields[j]).c_str());
  std::abort();
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

std::u16string Digits(std::u16string_view text) {
  std::u16string digits;
  for (const char16_t c : text) {
    if (IsDigit(c)) digits.push_back(c);
  }
  return digits;
}

// Digits and at most one ".", which does not stand first.
bool IsClean(std::u16string_view text) {
  std::size_t points = 0;
  for (const char16_t c : text) {
    if (c == u'.') ++points;
    else if (!IsDigit(c)) return false;
  }
  return points <= 1 && (text.empty() || text.front() != u'.');
}

bool EndsInDigit(std::u16string_view text) { return !text.empty() && IsDigit(text.back()); }

bool IsLoneZeroCase(std::u16string_view text) { return text.size() == 2 && text[0] == u'0' && text[1] != u'.'; }

// The pasted text's digits are all there, in order, or it was cut to its
// leading "0".
bool KeepsDigitsOf(std::u16string_view field, std::u16string_view pasted) {
  const std::u16string kept = Digits(field);
  const std::u16string typed = Digits(pasted);
  if (kept == typed) return true;
  if (field.starts_with(u"0.") && kept == u"0" + typed) return true;
  return field == u"0" && typed.starts_with(u"0");
}

bool SourceFieldIsSound(std::u16string_view field, std::u16string_view pasted) {
  if (field == pasted) return true;
  if (pasted.ends_with(u'.') && pasted.find(u'.') + 1 < pasted.size() && field == pasted.substr(0, pasted.size() - 1)) {
    return true;
  }
  return IsClean(field) && KeepsDigitsOf(field, pasted);
}

double RateOf(std::size_t row) { return StringToDouble(g_currencyTable.rates()[row]); }

// Amount `a` of row `from` in the currency of row `to`: the quotient of the
// rates first, then the product, as the dialog computes it.
double Converted(double a, std::size_t from, std::size_t to) { return (RateOf(to) / RateOf(from)) * a; }

std::u16string PastedText(const std::uint8_t* data, std::size_t size, bool wide) {
  std::u16string text;
  if (wide) {
    for (std::size_t i = 0; i + 1 < size; i += 2) text.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
  } else {
    // Byte by byte rather than DecodeCodePage, which would stop at a zero byte.
    for (std::size_t i = 0; i < size; ++i) text.push_back(platform::DecodeCodePageByte(data[i]));
  }
  return text;
}

// Starts the converter on these rows with 1 in field 1, and returns the fields.
Fields Start(TestConverterView& view, const Rows& rows) {
  testing_support::StartConverter(view,
                                  {platform::Widen(kRows[rows[0]].code), platform::Widen(kRows[rows[1]].code),
                                   platform::Widen(kRows[rows[2]].code)},
                                  u"1");
  return view.Amounts();
}

void Enter(TestConverterView& view, int k, std::u16string_view text, Entry entry) {
  if (entry == Entry::pasted) view.Paste(k, text);
  else view.Type(k, text);
}

Fields FieldsAfter(int k, const Rows& rows, std::u16string_view text, Entry entry) {
  TestConverterView view;
  Start(view, rows);
  Enter(view, k, text, entry);
  return view.Amounts();
}

// The indexes of the two fields other than field k.
std::array<int, 2> OthersOf(int k) {
  std::array<int, 2> others{};
  for (int j = 1, n = 0; j <= 3; ++j) {
    if (j != k) others[static_cast<std::size_t>(n++)] = j - 1;
  }
  return others;
}

const std::u16string& At(const Fields& fields, int i) { return fields[static_cast<std::size_t>(i)]; }

std::size_t RowAt(const Rows& rows, int i) { return rows[static_cast<std::size_t>(i)]; }

// Both other fields are the conversion of amount `value` in field k; one
// that shows what it showed `before` may be the amount it stood for then.
bool OthersConvert(const Fields& fields, int k, const Rows& rows, double value, const Fields& before) {
  for (const int i : OthersOf(k)) {
    const double expected = Converted(value, RowAt(rows, k - 1), RowAt(rows, i));
    if (!fuzz_model::ShowsResult(At(fields, i), expected, At(fields, i) == At(before, i))) return false;
  }
  return true;
}

bool BothEmpty(const Fields& fields, int k) {
  return At(fields, OthersOf(k)[0]).empty() && At(fields, OthersOf(k)[1]).empty();
}

// Typed or pasted, a calculation stays as it came while the others show its
// value converted; an invalid one is marked and leaves the others as they
// were, or empties them when pasted whole. Finishing the edit puts the value
// in its place and keeps the others.
void CheckCalculation(TestConverterView& view, int k, const Rows& rows, std::u16string_view text, Entry entry,
                      const Fields& before, bool decimalComma) {
  const auto after = view.Amounts();
  const auto fail = [&](const char* what) { Fail(what, entry, text, k, after); };
  if (At(after, k - 1) != text) fail("a calculation did not stay as typed");
  const std::optional<double> value = EvaluateCalculation(text, decimalComma);
  if (view.MarkedInvalid(k) == value.has_value()) fail("a calculation's mark does not say whether it has a value");
  if (!value) {
    if (entry == Entry::pasted && !BothEmpty(after, k)) fail("a pasted invalid calculation left the other fields");
    for (const int i : OthersOf(k)) {
      if (entry == Entry::typed && At(after, i) != At(before, i))
        fail("an invalid calculation changed the other fields");
    }
    CompleteCalculation(view, k);
    if (view.Amounts() != after || !view.MarkedInvalid(k)) fail("finishing an invalid calculation changed it");
    return;
  }
  CompleteCalculation(view, k);
  const auto completed = view.Amounts();
  const std::u16string& result = At(completed, k - 1);
  if (!IsClean(result) || view.MarkedInvalid(k) || !fuzz_model::ShowsResult(result, *value, false)) {
    fail("a calculation's result is not its value written as a clean amount");
  }
  for (const int i : OthersOf(k)) {
    if (At(completed, i) != At(after, i)) fail("finishing a calculation changed its conversion");
  }
  // The others stand for the calculation's value, not for its written result.
  if (*value == 0.0 ? !BothEmpty(completed, k) : !OthersConvert(completed, k, rows, *value, before)) {
    fail("the other fields are not the conversion of the calculation's value");
  }
}

// A text left by a keystroke keeps the field's own clean-up.
void CheckTyped(TestConverterView& view, int k, const Rows& rows, std::u16string_view text, const Fields& before) {
  const auto after = view.Amounts();
  const auto fail = [&](const char* what) { Fail(what, Entry::typed, text, k, after); };
  const std::u16string& source = At(after, k - 1);
  if (!SourceFieldIsSound(source, text)) fail("the edited field is neither as typed nor clean");

  const std::array<int, 2> others = OthersOf(k);
  const bool unchanged = At(after, others[0]) == At(before, others[0]) && At(after, others[1]) == At(before, others[1]);
  const bool empty = BothEmpty(after, k);
  const double value = StringToDouble(source);
  const bool matches = OthersConvert(after, k, rows, value, before);
  // Both results not finite: the fields are emptied, as for a zero amount.
  const bool unshowable = matches && empty;
  const bool converted = matches && !empty;

  if (!unchanged && !empty && !converted) fail("the other fields are not the conversion of the edited field");
  if (converted && !unchanged && !(IsClean(source) && EndsInDigit(source) && value != 0.0)) {
    fail("the other fields were converted from a field that is not a clean non-zero amount");
  }
  if (empty && !unshowable && !unchanged && !source.empty() && value != 0.0) {
    fail("the other fields were emptied beside an amount");
  }

  if (text.empty() && !empty) fail("emptying a field did not empty the others");
  const bool onePointLast = text.ends_with(u'.') && text.find(u'.') + 1 == text.size();
  if (onePointLast && (source != text || !unchanged)) fail("a first \".\" typed last changed a field");
  if (IsLoneZeroCase(text) && (source != u"0" || !unchanged))
    fail("a two-character text after \"0\" was not cut to \"0\"");

  const bool plainAmount = IsClean(text) && EndsInDigit(text) && !IsLoneZeroCase(text) && StringToDouble(text) != 0.0;
  if (plainAmount && (source != text || !(converted || unshowable))) fail("a plain amount was not kept and converted");

  // Any other character last: the field is cleaned and then converted as if
  // the clean text had been typed.
  if (!text.empty() && !EndsInDigit(text) && !text.ends_with(u'.') && !IsLoneZeroCase(text) &&
      after != FieldsAfter(k, rows, NormaliseAmount(text).text, Entry::typed)) {
    fail("a text ending in another character did not end as its clean text would");
  }

  if (converted && !unchanged && !IsLoneZeroCase(source)) {
    view.Type(k, source);
    if (view.Amounts() != after) fail("typing the converted field's text again changed the fields");
  }
}

// A text put in at once reads as typing it would have left it, a "." last
// read as nothing; one without a digit stays, beside empty fields.
void CheckPasted(TestConverterView& view, int k, const Rows& rows, std::u16string_view text, const Fields& before) {
  const auto after = view.Amounts();
  const auto fail = [&](const char* what) { Fail(what, Entry::pasted, text, k, after); };
  const std::u16string& source = At(after, k - 1);
  const bool empty = BothEmpty(after, k);
  if (Digits(text).empty()) {
    if (source != text || !empty) fail("a paste without a digit did not stay beside empty fields");
    return;
  }
  std::u16string clean = NormaliseAmount(text).text;
  if (IsLoneZeroCase(clean)) clean = u"0";
  if (source != clean || !IsClean(source) || !KeepsDigitsOf(source, text)) {
    fail("the pasted field is not its clean text");
  }
  const double value = StringToDouble(source);
  if (value == 0.0 ? !empty : !OthersConvert(after, k, rows, value, before)) {
    fail("the other fields are not the conversion of the pasted amount");
  }
  view.Paste(k, source);
  if (view.Amounts() != after) fail("pasting the pasted field's clean text again changed the fields");
}

void EnterInto(int k, const Rows& rows, std::u16string_view text, Entry entry, bool decimalComma) {
  TestConverterView view;
  const auto before = Start(view, rows);
  Enter(view, k, text, entry);
  const auto after = view.Amounts();
  const auto fail = [&](const char* what) { Fail(what, entry, text, k, after); };

  if (!g_bRecalcReady || g_nRecalcSource != 0) fail("the engine did not end idle and armed");
  if (view.AnyCallFromAWriteNotification()) fail("a write of the engine ran the engine again");

  if (IsCalculation(text)) return CheckCalculation(view, k, rows, text, entry, before, decimalComma);
  const bool unreadable = entry == Entry::pasted && !text.empty() && Digits(text).empty();
  if (view.MarkedInvalid(k) != unreadable) {
    fail(unreadable ? "a paste without a digit is not marked" : "a field without a calculation is marked");
  }
  if (const auto written = ReadWrittenAmount(text, decimalComma)) {
    if (after != FieldsAfter(k, rows, *written, entry)) fail("a written amount did not end as its clean number would");
    return;
  }
  if (entry == Entry::pasted) return CheckPasted(view, k, rows, text, before);
  CheckTyped(view, k, rows, text, before);
}

// The program as started under a decimal-comma locale, or not; the locale
// is read again only when that changes. False where de_DE.UTF-8 is not
// installed (tools/install-deps makes it).
bool StartUnderDecimalComma(bool comma) {
  static int current = -1;
  if (current != static_cast<int>(comma)) {
    ::setenv("LC_ALL", comma ? "de_DE.UTF-8" : "C", 1);
    platform::ReadUserLocaleAtStart();
    current = static_cast<int>(comma);
  }
  return platform::UserUsesDecimalComma() == comma;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool loaded = (LoadTable(), true);
  (void)loaded;
  constexpr std::size_t kHeader = 4;
  if (size < kHeader) return 0;
  const Rows rows{data[0] % kRows.size(), data[1] % kRows.size(), data[2] % kRows.size()};
  const std::u16string text = PastedText(data + kHeader, size - kHeader, (data[3] & 1) != 0);
  const bool decimalComma = (data[3] & 2) != 0;
  if (!StartUnderDecimalComma(decimalComma)) return 0;
  for (const Entry entry : {Entry::typed, Entry::pasted}) {
    for (int k = 1; k <= 3; ++k) EnterInto(k, rows, text, entry, decimalComma);
  }
  return 0;
}
