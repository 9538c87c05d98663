// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/CustomCurrencyCheck.h"

#include "conversion/TypedNumber.h"
#include "conversion/WrittenAmount.h"
#include "data/CurrencyTable.h"
#include "data/RateRange.h"

namespace {

// Judges one slot of typed custom currencies and returns either the slot to keep or the first
// refusal. The three texts are trimmed, then name, code and rate are tested in that order, so a
// later field is judged only once the ones before it have passed.
std::u16string WithoutBlanks(std::u16string_view text) {
  while (!text.empty() && IsAmountSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsAmountSpace(text.back())) text.remove_suffix(1);
  return std::u16string(text);
}

CustomCheck Refused(CustomProblem problem, CustomField field, std::size_t other = 0) {
  CustomCheck check;
  check.problem = problem;
  check.field = field;
  check.other = other;
  return check;
}

}  // namespace

std::u16string CustomCodeAsMeant(std::u16string_view typed) {
  std::u16string code = WithoutBlanks(typed);
  for (char16_t& c : code) {
    // Only a to z change, so " ab1 " becomes "AB1"; any other character is left for IsCustomCode
    // to judge.
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  }
  return code;
}

CustomCheck CheckCustomCurrency(const std::array<TypedCustomCurrency, kCustomSlotCount>& typed, std::size_t index,
                                bool decimalComma) {
  // at() throws std::out_of_range for an index past the last slot.
  const TypedCustomCurrency& t = typed.at(index);
  const std::u16string name = WithoutBlanks(t.name);
  const std::u16string code = CustomCodeAsMeant(t.code);
  const std::u16string rateText = WithoutBlanks(t.rate);
  // A wholly blank slot is accepted as an empty one; with just one field filled in, the tests
  // below apply.
  if (name.empty() && code.empty() && rateText.empty()) return {};

  if (!IsCustomName(name)) return Refused(CustomProblem::NameForm, CustomField::Name);
  if (!IsCustomCode(code)) return Refused(CustomProblem::CodeForm, CustomField::Code);
  // A row of the user's own does not count as taken, otherwise a slot already in the table would
  // be refused for its own code.
  if (const auto row = g_currencyTable.FindCode(code); row && !g_currencyTable.IsOwnRow(*row)) {
    return Refused(CustomProblem::CodeTaken, CustomField::Code, *row);
  }
  for (std::size_t other = 0; other < index; ++other) {
    if (CustomCodeAsMeant(typed.at(other).code) == code)
      return Refused(CustomProblem::CodeTwice, CustomField::Code, other);
  }
  const std::optional<double> rate = ReadTypedNumber(rateText, decimalComma);
  if (!rate) return Refused(CustomProblem::RateForm, CustomField::Rate);
  // An empty text means the rate lies outside the accepted band. The slot keeps this text, not the
  // typed one, so a calculation is stored as its value.
  const std::u16string kept = CustomRateText(*rate);
  if (kept.empty()) return Refused(CustomProblem::RateBand, CustomField::Rate);

  CustomCheck check;
  check.slot = {code, name, kept};
  return check;
}
