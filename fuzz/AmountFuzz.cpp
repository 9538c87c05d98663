// SPDX-License-Identifier: GPL-3.0-or-later
// Any text pasted into each amount field in turn, through the test view and
// the real change handlers, on a table with ordinary and extreme rates.
//
// Input: bytes 0-2 pick the currency of lists 1-3 (modulo the rows), byte 3
// picks how the rest is read (odd: UTF-16LE code units, so any character can
// be pasted; even: one character per byte in the 8-bit code page, which keeps
// seeds readable). The rest is the pasted text S.
//
// After pasting S into field k (the other fields showing a conversion of 1):
// - the engine is idle and armed again, and none of its own writes ran it;
// - field k is S as typed, or S without its last character (a second "."
//   typed last), or clean: digits and at most one ".", not in front, keeping
//   every digit of S in order (with a "0" put before a leading "."), or just
//   the "0" of a text that starts with "0";
// - the other two fields are both as they were, both empty, or both formatted
//   numbers ("-" optional, digits, and up to five decimals with no trailing
//   zero; "inf"/"nan" spellings only for a result that is not finite) whose
//   values are field k's value at the two rates, to within half the fifth
//   decimal;
// - numbers only beside a clean field k that ends in a digit and reads as non-zero;
//   empty only beside a field k that is empty or reads as zero;
// - an empty S empties the others; an S whose only "." is its last character
//   changes nothing; a two-character S starting with "0" and not ending in
//   "." leaves "0" and the other fields as they were;
// - a clean S that ends in a digit, reads as non-zero and is not a
//   two-character text starting with "0" is kept and converted;
// - any other S ending in a character that is neither a digit nor "." ends as
//   pasting its clean text (NormaliseAmount) would;
// - a converted state is stable: pasting field k's text again changes nothing
//   (unless it is a two-character text starting with "0", as "-05" leaves).
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "conversion/AmountText.h"
#include "conversion/ConversionEngine.h"
#include "data/NumberText.h"
#include "data/CurrencyTable.h"
#include "platform/text/CodePage.h"
#include "platform/text/Utf.h"
#include "support/ConverterStart.h"
#include "support/TestConverterView.h"

namespace {

using testing_support::TestConverterView;

struct Row {
  const char* code;
  const char* rate;
};

// Ordinary rates, a negative one (accepted by the list reader), and two that
// drive results to overflow and underflow.
constexpr std::array<Row, 6> kRows{{{"USD", "1"},
                                    {"EUR", "0.6412"},
                                    {"JPY", "104.25"},
                                    {"NEG", "-2"},
                                    {"BIG", "1e300"},
                                    {"TNY", "1e-300"}}};

void LoadTable() {
  std::vector<testing_support::ListRecord> records;
  for (std::size_t i = 1; i < kRows.size(); ++i) records.push_back({kRows[i].code, "Currency", kRows[i].rate});
  testing_support::LoadCurrencyRecords(records);
  fuzz_support::Require(g_currencyTable.codes().size() == kRows.size(), "the fuzzer's currency table did not load");
}

[[noreturn]] void Fail(const char* what, std::u16string_view pasted, int k,
                       const std::array<std::u16string, 3>& fields) {
  std::fprintf(stderr, "amount invariant broken: %s\n  pasted into field %d: \"%s\"\n", what, k,
               platform::ToUtf8(pasted).c_str());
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

bool IsLoneZeroCase(std::u16string_view text) {
  return text.size() == 2 && text[0] == u'0' && text[1] != u'.';
}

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

// "-" optional, digits without a superfluous leading zero, then optionally
// "." and one to five decimals, the last not "0".
bool IsFormattedNumber(std::u16string_view text) {
  if (text.starts_with(u'-')) text.remove_prefix(1);
  const std::size_t point = text.find(u'.');
  const std::u16string_view whole = text.substr(0, point);
  if (whole.empty() || Digits(whole).size() != whole.size()) return false;
  if (whole.size() > 1 && whole.front() == u'0') return false;
  if (point == std::u16string_view::npos) return true;
  const std::u16string_view decimals = text.substr(point + 1);
  return !decimals.empty() && decimals.size() <= 5 && Digits(decimals).size() == decimals.size() &&
         decimals.back() != u'0';
}

double RateOf(std::size_t row) { return StringToDouble(g_currencyTable.rates()[row]); }

// Whether a field shows amount `a` of row `from` in the currency of row `to`:
// the quotient of the rates first, then the product, as the dialog computes it.
bool ShowsConversion(std::u16string_view field, double a, std::size_t from, std::size_t to) {
  const double expected = (RateOf(to) / RateOf(from)) * a;
  if (std::isnan(expected)) return field == u"nan" || field == u"-nan";
  if (std::isinf(expected)) return field == (expected > 0 ? u"inf" : u"-inf");
  if (!IsFormattedNumber(field)) return false;
  const double shown = StringToDouble(field);
  return std::fabs(shown - expected) <= 5e-6 * (1 + 1e-9) + std::fabs(expected) * 4e-16;
}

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

using Rows = std::array<std::size_t, 3>;

// Starts the converter on these rows with 1 in field 1, and returns the fields.
std::array<std::u16string, 3> Start(TestConverterView& view, const Rows& rows) {
  testing_support::StartConverter(view, {platform::Widen(kRows[rows[0]].code), platform::Widen(kRows[rows[1]].code),
                                         platform::Widen(kRows[rows[2]].code)},
                                  u"1");
  return view.Amounts();
}

std::array<std::u16string, 3> FieldsAfterPaste(int k, const Rows& rows, std::u16string_view text) {
  TestConverterView view;
  Start(view, rows);
  view.Type(k, text);
  return view.Amounts();
}

void PasteInto(int k, const Rows& rows, std::u16string_view pasted) {
  TestConverterView view;
  const auto before = Start(view, rows);
  view.Type(k, pasted);
  const auto after = view.Amounts();
  const auto fail = [&](const char* what) { Fail(what, pasted, k, after); };

  if (!g_bRecalcReady || g_nRecalcSource != 0) fail("the engine did not end idle and armed");
  if (view.AnyCallFromAWriteNotification()) fail("a write of the engine ran the engine again");

  const std::u16string& source = after[static_cast<std::size_t>(k - 1)];
  if (!SourceFieldIsSound(source, pasted)) fail("the edited field is neither as typed nor clean");

  std::array<int, 2> others{};
  for (int j = 1, n = 0; j <= 3; ++j) {
    if (j != k) others[static_cast<std::size_t>(n++)] = j - 1;
  }
  const auto at = [](const std::array<std::u16string, 3>& fields, int i) -> const std::u16string& {
    return fields[static_cast<std::size_t>(i)];
  };
  const bool unchanged = at(after, others[0]) == at(before, others[0]) && at(after, others[1]) == at(before, others[1]);
  const bool empty = at(after, others[0]).empty() && at(after, others[1]).empty();
  const double value = StringToDouble(source);
  const std::size_t from = rows[static_cast<std::size_t>(k - 1)];
  const bool converted = ShowsConversion(at(after, others[0]), value, from, rows[static_cast<std::size_t>(others[0])]) &&
                         ShowsConversion(at(after, others[1]), value, from, rows[static_cast<std::size_t>(others[1])]);

  if (!unchanged && !empty && !converted) fail("the other fields are not the conversion of the edited field");
  if (converted && !unchanged && !(IsClean(source) && EndsInDigit(source) && value != 0.0)) {
    fail("the other fields were converted from a field that is not a clean non-zero amount");
  }
  if (empty && !unchanged && !source.empty() && value != 0.0) fail("the other fields were emptied beside an amount");

  if (pasted.empty() && !empty) fail("emptying a field did not empty the others");
  const bool onePointLast = pasted.ends_with(u'.') && pasted.find(u'.') + 1 == pasted.size();
  if (onePointLast && (source != pasted || !unchanged)) fail("a first \".\" typed last changed a field");
  if (IsLoneZeroCase(pasted) && (source != u"0" || !unchanged)) fail("a two-character text after \"0\" was not cut to \"0\"");

  const bool plainAmount = IsClean(pasted) && EndsInDigit(pasted) && !IsLoneZeroCase(pasted) && StringToDouble(pasted) != 0.0;
  if (plainAmount && (source != pasted || !converted)) fail("a plain amount was not kept and converted");

  // Any other character last: the field is cleaned and then converted as if
  // the clean text had been pasted.
  if (!pasted.empty() && !EndsInDigit(pasted) && !pasted.ends_with(u'.') && !IsLoneZeroCase(pasted) &&
      after != FieldsAfterPaste(k, rows, NormaliseAmount(pasted).text)) {
    fail("a text ending in another character did not end as its clean text would");
  }

  if (converted && !unchanged && !IsLoneZeroCase(source)) {
    view.Type(k, source);
    if (view.Amounts() != after) fail("pasting the converted field's text again changed the fields");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool loaded = (LoadTable(), true);
  (void)loaded;
  constexpr std::size_t kHeader = 4;
  if (size < kHeader) return 0;
  const Rows rows{data[0] % kRows.size(), data[1] % kRows.size(), data[2] % kRows.size()};
  const std::u16string pasted = PastedText(data + kHeader, size - kHeader, (data[3] & 1) != 0);
  for (int k = 1; k <= 3; ++k) PasteInto(k, rows, pasted);
  return 0;
}
