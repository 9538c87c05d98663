// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/ConversionEngine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "conversion/AmountCalculation.h"
#include "conversion/AmountFormat.h"
#include "conversion/AmountText.h"
#include "conversion/CurrencyItem.h"
#include "conversion/WrittenAmount.h"
#include "data/CurrencyTable.h"
#include "data/NumberText.h"
#include "platform/window/DecimalSeparator.h"

bool g_bRecalcReady = false;
int g_nRecalcSource = 0;

namespace {

// The two other columns of column k, in increasing order.
std::array<int, 2> OtherColumns(int k) {
  switch (k) {
    case 1: return {2, 3};
    case 2: return {1, 3};
    default: return {1, 2};
  }
}

// Every way out of a run goes through here: idle and armed again.
void Finish() {
  g_nRecalcSource = 0;
  g_bRecalcReady = true;
}

// The table row of list m: the lowest row whose whole code equals the first
// three characters of the list's text, else the list's selected position.
std::size_t RowOfList(ConverterView& view, int m, int position) {
  const std::u16string text = view.GetCurrencyText(m);
  return g_currencyTable.FindCode(CurrencyItemCode(text)).value_or(static_cast<std::size_t>(position));
}

// The rows of lists 1, 2 and 3 (index 0 unused), or nothing when a list has
// no selection. A position the table does not reach (lists that no longer
// match the table) counts as no selection too, rather than reading past the
// table's end.
std::optional<std::array<std::size_t, 4>> SelectedRows(ConverterView& view) {
  std::array<int, 4> positions{};
  for (int m = 1; m <= 3; ++m) positions[m] = view.GetCurrencySelection(m);
  for (int m = 1; m <= 3; ++m) {
    if (positions[m] < 0) return std::nullopt;
  }
  std::array<std::size_t, 4> rows{};
  for (int m = 1; m <= 3; ++m) {
    rows[m] = RowOfList(view, m, positions[m]);
    if (rows[m] >= g_currencyTable.codes().size()) return std::nullopt;
  }
  return rows;
}

// Two computations of one amount by different ways (a pick and its
// reverse: 1 VND to dollars and back) differ by a few units of a double's
// last place; amounts that differ by less than this share of their size are
// the same amount.
constexpr double kRoundingNoise = 1e-13;

bool SameAmount(double a, double b) { return std::abs(a - b) <= kRoundingNoise * std::max(std::abs(a), std::abs(b)); }

// The amount of table row fromRow in the currency of toRow: the quotient of
// the two rates first, then its product with the amount.
double ConvertedAmount(double amount, std::size_t fromRow, std::size_t toRow) {
  const auto& rates = g_currencyTable.rates();
  const double f = StringToDouble(rates[fromRow]);
  const double t = StringToDouble(rates[toRow]);
  const double x = t / f;
  return x * amount;
}

void ClearField(ConverterView& view, int j) {
  view.WrittenAmounts().Forget(j);
  view.SetAmountText(j, u"");
}

void ClearOtherFields(ConverterView& view, int k) {
  for (const int j : OtherColumns(k)) ClearField(view, j);
}

// The amount field j stands for while it shows `text`: the one noted behind
// what the engine wrote there, or a plain number the user typed.
std::optional<double> HeldAmount(ConverterView& view, int j, const std::u16string& text) {
  if (const auto exact = view.WrittenAmounts().Behind(j, text)) return exact;
  const NormalisedAmount clean = NormaliseAmount(text);
  if (text.empty() || clean.removedAny || clean.text != text || !IsAmountDigit(text.back())) return std::nullopt;
  return StringToDouble(text);
}

// Writes `result` into field j, noting the exact amount behind its text. A
// field that holds the same amount already is written its own text again,
// with the amount it stood for, so that a pick undone, or made again, leaves
// every field as it was.
void WriteResult(ConverterView& view, int j, double result) {
  if (!std::isfinite(result)) return ClearField(view, j);
  std::u16string text = view.GetAmountText(j);
  const std::optional<double> held = HeldAmount(view, j, text);
  double amount = result;
  if (held && SameAmount(*held, result)) {
    amount = *held;
  } else {
    text = PrintAmount(result);
  }
  view.WrittenAmounts().Note(j, text, amount);
  view.SetAmountText(j, text);
}

// The other two fields from `amount` in the currency of row rows[k].
void ConvertToOthers(ConverterView& view, int k, const std::array<std::size_t, 4>& rows, double amount) {
  for (const int j : OtherColumns(k)) WriteResult(view, j, ConvertedAmount(amount, rows[k], rows[j]));
}

void WriteSourceField(ConverterView& view, int k, const std::u16string& text) {
  view.SetAmountText(k, text);
  view.PlaceAmountCaret(k, text.size());
}

void Run(ConverterView& view, int k, std::optional<bool> pasted);

// Puts the text in field k and converts it by one more run, which reads it
// back as typed, or as pasted when it came from a paste.
void RewriteAndRunAgain(ConverterView& view, int k, const std::u16string& text, bool pasted) {
  WriteSourceField(view, k, text);
  Finish();
  Run(view, k, pasted);
}

// The others from the result of the calculation in field k, which is left as
// typed; an incomplete or invalid one marks the field and leaves them as the
// typing before it left them, or, pasted at once, empties them.
void ConvertCalculation(ConverterView& view, int k, const std::array<std::size_t, 4>& rows, std::u16string_view text,
                        bool pasted) {
  const std::optional<double> value = EvaluateCalculation(text, platform::UserUsesDecimalComma());
  view.MarkAmountInvalid(k, !value);
  if (!value) {
    if (pasted) ClearOtherFields(view, k);
    return;
  }
  if (*value == 0.0) return ClearOtherFields(view, k);
  ConvertToOthers(view, k, rows, *value);
}

// A text put in at once is read as typing it would have left it: cleaned,
// a leading zero taking no digit after it, and a trailing "." read as
// nothing, so that "1250." converts 1250. A text without a single digit is
// no amount: it stays as it came, marked, and the others are emptied.
void ConvertPasted(ConverterView& view, int k, const std::array<std::size_t, 4>& rows, const std::u16string& source) {
  if (source.find_first_of(u"0123456789") == std::u16string::npos) {
    view.MarkAmountInvalid(k, true);
    return ClearOtherFields(view, k);
  }
  std::u16string clean = NormaliseAmount(source).text;
  if (clean.size() == 2 && clean.front() == u'0' && clean.back() != u'.') clean = u"0";
  if (clean != source || clean.find(u'.') != std::u16string::npos) WriteSourceField(view, k, clean);
  const double amount = StringToDouble(clean);
  if (amount == 0.0) return ClearOtherFields(view, k);
  ConvertToOthers(view, k, rows, amount);
}

// One run of the engine on field k; `pasted` says how the source text came,
// and is asked of the view when not given.
void Run(ConverterView& view, int k, std::optional<bool> pasted) {
  if (!g_bRecalcReady) return;
  g_bRecalcReady = false;

  const auto rows = SelectedRows(view);
  if (!rows) return Finish();

  const std::u16string source = view.GetAmountText(k);
  g_nRecalcSource = k;
  const bool wasPasted = pasted ? *pasted : view.AmountPasted(k);
  // The amount behind the field holds only while the field shows what was
  // written; it is noted again below where the field keeps that text.
  const std::optional<double> exact = view.WrittenAmounts().Behind(k, source);
  view.WrittenAmounts().Forget(k);

  if (IsCalculation(source)) {
    ConvertCalculation(view, k, *rows, source, wasPasted);
    return Finish();
  }
  view.MarkAmountInvalid(k, false);
  const std::size_t n = source.size();

  if (n == 0) {
    ClearOtherFields(view, k);
    return Finish();
  }
  // A price or an invoice's amount, pasted: its clean number takes its place
  // and is converted as if typed, by one more run (which reads a plain number).
  if (const auto written = ReadWrittenAmount(source, platform::UserUsesDecimalComma())) {
    RewriteAndRunAgain(view, k, *written, wasPasted);
    return Finish();
  }
  if (wasPasted) {
    ConvertPasted(view, k, *rows, source);
    return Finish();
  }
  const char16_t first = source.front();
  const char16_t last = source.back();

  // A two-character text that starts with "0" ("05", "00", "0a") is cut back
  // to the zero; only "0." is let through, to the next test.
  if (n == 2 && first == u'0' && last != u'.') {
    WriteSourceField(view, k, u"0");
    return Finish();
  }

  // A "." just typed: fine when it is the only one, taken back when another stood before it.
  if (last == u'.') {
    if (source.find(u'.') != n - 1) WriteSourceField(view, k, source.substr(0, n - 1));
    return Finish();
  }

  if (IsAmountDigit(last)) {
    // The zero test reads the text as typed, so "-0", "0.0" or "x5" clear the others.
    if (StringToDouble(source) == 0.0) {
      ClearOtherFields(view, k);
      return Finish();
    }
    const NormalisedAmount amount = NormaliseAmount(source);
    // A field the engine wrote converts from the amount behind its text, not
    // from the rounded text.
    const bool asWritten = exact && !amount.removedAny;
    ConvertToOthers(view, k, *rows, asWritten ? *exact : StringToDouble(amount.text));
    // A text with a "." is written back even unchanged, which moves the caret to its end.
    if (amount.removedAny || source.find(u'.') != std::u16string::npos) WriteSourceField(view, k, amount.text);
    if (asWritten) view.WrittenAmounts().Note(k, source, *exact);
    return Finish();
  }

  // Any other last character: clean the field, then convert what is left by
  // one more run. The cleaned text is empty or ends in a digit or ".", so that
  // run never comes back here.
  RewriteAndRunAgain(view, k, NormaliseAmount(source).text, false);
  Finish();
}

}  // namespace

std::u16string FormatAmount(std::u16string_view amountText, std::size_t fromRow, std::size_t toRow) {
  const std::size_t rows = g_currencyTable.rates().size();
  if (fromRow >= rows || toRow >= rows) return u"";
  // An amount past the range of a double, or rates that no list admits,
  // give infinities or NaN: a field left empty says less that is wrong.
  return PrintAmount(ConvertedAmount(StringToDouble(amountText), fromRow, toRow));
}

void Recalculate(ConverterView& view, int k) {
  if (k < 1 || k > 3) return;  // there are three columns; anything else names none
  Run(view, k, std::nullopt);
}

void CompleteCalculation(ConverterView& view, int k) {
  if (k < 1 || k > 3 || !g_bRecalcReady) return;
  const std::u16string text = view.GetAmountText(k);
  if (!IsCalculation(text)) return;
  const std::optional<double> value = EvaluateCalculation(text, platform::UserUsesDecimalComma());
  if (!value) return;  // stays as typed, and marked, until corrected
  g_bRecalcReady = false;
  g_nRecalcSource = k;
  // The result written stands for the calculation's value, not its rounding.
  const std::u16string result = PrintAmount(*value);
  view.WrittenAmounts().Note(k, result, *value);
  RewriteAndRunAgain(view, k, result, false);
}
