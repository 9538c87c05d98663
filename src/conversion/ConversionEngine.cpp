// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/ConversionEngine.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "conversion/AmountCalculation.h"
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

void ClearOtherFields(ConverterView& view, int k) {
  for (const int j : OtherColumns(k)) view.SetAmountText(j, u"");
}

void WriteSourceField(ConverterView& view, int k, const std::u16string& text) {
  view.SetAmountText(k, text);
  view.PlaceAmountCaret(k, text.size());
}

// Puts the text in field k and converts it by one more run, which reads it
// back as typed.
void RewriteAndRunAgain(ConverterView& view, int k, const std::u16string& text) {
  WriteSourceField(view, k, text);
  Finish();
  Recalculate(view, k);
}

// Removes trailing zeros after the decimals, and the "." when nothing follows it any more.
void TrimZeros(std::u16string& text) {
  const std::size_t kept = text.find_last_not_of(u'0');
  if (kept == text.size() - 1) return;
  text.resize(kept == std::u16string::npos ? 0 : kept + 1);
  if (!text.empty() && text.back() == u'.') text.pop_back();
}

// The amount as the fields show it: "%0.5lf", then trailing zeros and a bare
// trailing "." removed.
std::u16string PrintAmount(double amount) {
  // std::to_chars prints exactly as printf does in the "C" locale and never
  // looks at the process's locale. The largest finite double has 309 integer
  // digits; with the sign, the point, five decimals and room to spare the
  // buffer holds every value, infinities and NaNs included.
  constexpr int kDecimals = 5;
  constexpr std::size_t kBufferSize = std::numeric_limits<double>::max_exponent10 + 1 + 2 + kDecimals + 16;
  std::array<char, kBufferSize> buffer{};
  const auto printed =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), amount, std::chars_format::fixed, kDecimals);
  if (printed.ec != std::errc()) return u"";

  std::u16string text(buffer.data(), printed.ptr);
  TrimZeros(text);
  return text;
}

// The others from the result of the calculation in field k, which is left as
// typed; an incomplete or invalid one leaves them and marks the field.
void ConvertCalculation(ConverterView& view, int k, const std::array<std::size_t, 4>& rows, std::u16string_view text) {
  const std::optional<double> value = EvaluateCalculation(text, platform::UserUsesDecimalComma());
  view.MarkAmountInvalid(k, !value);
  if (!value) return;
  const std::u16string result = PrintAmount(*value);
  if (StringToDouble(result) == 0.0) return ClearOtherFields(view, k);
  for (const int j : OtherColumns(k)) view.SetAmountText(j, FormatAmount(result, rows[k], rows[j]));
}

}  // namespace

std::u16string FormatAmount(std::u16string_view amountText, std::size_t fromRow, std::size_t toRow) {
  const auto& rates = g_currencyTable.rates();
  if (fromRow >= rates.size() || toRow >= rates.size()) return u"";
  const double a = StringToDouble(amountText);
  const double f = StringToDouble(rates[fromRow]);
  const double t = StringToDouble(rates[toRow]);
  const double x = t / f;
  const double result = x * a;
  // An amount past the range of a double, or rates that no list admits,
  // give infinities or NaN: a field left empty says less that is wrong.
  if (!std::isfinite(result)) return u"";
  return PrintAmount(result);
}

void Recalculate(ConverterView& view, int k) {
  if (k < 1 || k > 3) return;  // there are three columns; anything else names none
  if (!g_bRecalcReady) return;
  g_bRecalcReady = false;

  const auto rows = SelectedRows(view);
  if (!rows) return Finish();

  const std::u16string source = view.GetAmountText(k);
  g_nRecalcSource = k;
  if (IsCalculation(source)) {
    ConvertCalculation(view, k, *rows, source);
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
    RewriteAndRunAgain(view, k, *written);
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
    for (const int j : OtherColumns(k)) {
      view.SetAmountText(j, FormatAmount(amount.text, (*rows)[k], (*rows)[j]));
    }
    // A text with a "." is written back even unchanged, which moves the caret to its end.
    if (amount.removedAny || source.find(u'.') != std::u16string::npos) WriteSourceField(view, k, amount.text);
    return Finish();
  }

  // Any other last character: clean the field, then convert what is left by
  // one more run. The cleaned text is empty or ends in a digit or ".", so that
  // run never comes back here.
  RewriteAndRunAgain(view, k, NormaliseAmount(source).text);
  Finish();
}

void CompleteCalculation(ConverterView& view, int k) {
  if (k < 1 || k > 3 || !g_bRecalcReady) return;
  const std::u16string text = view.GetAmountText(k);
  if (!IsCalculation(text)) return;
  const std::optional<double> value = EvaluateCalculation(text, platform::UserUsesDecimalComma());
  if (!value) return;  // stays as typed, and marked, until corrected
  g_bRecalcReady = false;
  g_nRecalcSource = k;
  RewriteAndRunAgain(view, k, PrintAmount(*value));
}
