// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/outside/SearchTerms.h"

#include <algorithm>
#include <array>

#include "conversion/WrittenAmount.h"

namespace ui {

namespace {

// Reads the words of a desktop search as an amount and the table rows of the currencies named.
// Overlong texts and control characters are turned away first, then the text is split at spaces.
// Each word is tried as a joining word, as a currency, and as a number with a sign stuck to it;
// what remains is gathered as the amount. A leftover letter rejects the whole search. The rows
// come from the ListRates passed in, so they fit its table as loaded at that moment.
struct Named {
  std::u16string_view name;
  std::u16string_view code;
};

// Signs, and words that name one currency wherever they are said.
constexpr std::array<Named, 5> kSigns{{{u"€", u"EUR"}, {u"$", u"USD"}, {u"£", u"GBP"}, {u"¥", u"JPY"}, {u"₹", u"INR"}}};
// Names must be in lower case here, since CurrencyOf compares them with the lowered word.
constexpr std::array<Named, 12> kWords{{{u"euro", u"EUR"},
                                        {u"euros", u"EUR"},
                                        {u"dollar", u"USD"},
                                        {u"dollars", u"USD"},
                                        {u"pound", u"GBP"},
                                        {u"pounds", u"GBP"},
                                        {u"yen", u"JPY"},
                                        {u"franc", u"CHF"},
                                        {u"francs", u"CHF"},
                                        {u"rupee", u"INR"},
                                        {u"rupees", u"INR"},
                                        {u"yuan", u"CNY"}}};
constexpr std::array<std::u16string_view, 5> kJoins{u"in", u"to", u"into", u"as", u"="};

char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

std::u16string Lowered(std::u16string_view text) {
  std::u16string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), Lower);
  return lowered;
}

bool IsLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// The row of a word that names a currency, none for any other word.
std::optional<std::size_t> CurrencyOf(std::u16string_view word, const ListRates& rates) {
  const std::u16string lowered = Lowered(word);
  // A known name whose currency the list lacks gives nothing at once, without being tried as a
  // code.
  for (const Named& named : kSigns) {
    if (lowered == named.name) return rates.RowOf(named.code);
  }
  for (const Named& named : kWords) {
    if (lowered == named.name) return rates.RowOf(named.code);
  }
  if (word.size() == 3 && std::all_of(word.begin(), word.end(), IsLetter)) return rates.RowOf(word);
  return std::nullopt;
}

// A sign stuck to the front or the back of a word ("€100", "100€").
std::optional<std::size_t> StuckSign(std::u16string& word, const ListRates& rates) {
  for (const Named& sign : kSigns) {
    // A word that is nothing but the sign is passed over, so an empty word is never left behind.
    if (word.size() <= sign.name.size()) continue;
    if (word.starts_with(sign.name)) {
      // The word is shortened in place: "€100" becomes "100", which the caller adds to the amount.
      word.erase(0, sign.name.size());
      return rates.RowOf(sign.code);
    }
    if (word.ends_with(sign.name)) {
      word.resize(word.size() - sign.name.size());
      return rates.RowOf(sign.code);
    }
  }
  return std::nullopt;
}

// The words, split at spaces once more: KRunner hands the whole text.
std::vector<std::u16string> SplitWords(const std::vector<std::u16string>& words) {
  std::vector<std::u16string> split;
  for (const std::u16string& text : words) {
    std::size_t start = 0;
    // The last step sets start to one past the size, which ends the loop: in "100 eur" it goes 0,
    // 4, 8. Neighbouring spaces yield no empty words.
    while (start <= text.size()) {
      std::size_t end = start;
      while (end < text.size() && !IsAmountSpace(text[end])) ++end;
      if (end > start) split.push_back(text.substr(start, end - start));
      start = end + 1;
    }
  }
  return split;
}

}  // namespace

std::optional<ConversionTerms> ReadConversionTerms(const std::vector<std::u16string>& words, const ListRates& rates) {
  std::size_t length = 0;
  for (const std::u16string& word : words) {
    length += word.size() + 1;
    // Each word counts one more for a separator, hence the + 1 in the limit: a single text of 200
    // characters gives 201 and passes, one of 201 gives 202 and does not.
    if (length > kLongestSearch + 1) return std::nullopt;
    if (std::any_of(word.begin(), word.end(), [](char16_t c) { return c < u' ' || c == u'\x7f'; })) return std::nullopt;
  }
  std::vector<std::size_t> currencies;
  std::u16string amount;
  // Taken by value, because StuckSign edits the word.
  for (std::u16string word : SplitWords(words)) {
    if (std::find(kJoins.begin(), kJoins.end(), Lowered(word)) != kJoins.end()) continue;
    if (const auto row = CurrencyOf(word, rates)) {
      currencies.push_back(*row);
      continue;
    }
    if (const auto row = StuckSign(word, rates)) currencies.push_back(*row);
    // A word of letters that names no currency makes it no conversion.
    if (std::any_of(word.begin(), word.end(), IsLetter)) return std::nullopt;
    // An amount written with spaces is put together again: "2 000 eur" gives "2 000".
    if (!amount.empty()) amount += u' ';
    amount += word;
  }
  if (currencies.empty() ||
      std::none_of(amount.begin(), amount.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; })) {
    return std::nullopt;
  }
  ConversionTerms terms{amount, currencies.front(), {}};
  for (std::size_t i = 1; i < currencies.size(); ++i) {
    // Repeats are dropped, but the first currency may stay among the targets: "100 eur eur" keeps
    // EUR here, so the list is not empty and does not stand for the user's three.
    if (std::find(terms.to.begin(), terms.to.end(), currencies[i]) == terms.to.end()) terms.to.push_back(currencies[i]);
  }
  return terms;
}

}  // namespace ui
