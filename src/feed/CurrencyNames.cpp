// SPDX-License-Identifier: GPL-3.0-or-later
#include "feed/CurrencyNames.h"

#include <algorithm>
#include <array>
#include <utility>

#include "feed/FeedError.h"
#include "feed/FileBytes.h"
#include "feed/ListText.h"
#include "feed/XmlDocument.h"
#include "platform/text/CodePage.h"
#include "platform/text/Utf.h"

namespace feed {

namespace {

// The currencies that the reference-rate source publishes or has published
// lately, sorted by code.
constexpr std::array<std::pair<std::string_view, std::string_view>, 32> kBuiltInNames = {{
    {"AUD", "Australian Dollar"}, {"BGN", "Bulgarian Lev"},      {"BRL", "Brazilian Real"},
    {"CAD", "Canadian Dollar"},   {"CHF", "Swiss Franc"},        {"CNY", "Yuan Renminbi"},
    {"CZK", "Czech Koruna"},      {"DKK", "Danish Krone"},       {"EUR", "Euro"},
    {"GBP", "Pound Sterling"},    {"HKD", "Hong Kong Dollar"},   {"HRK", "Kuna"},
    {"HUF", "Forint"},            {"IDR", "Rupiah"},             {"ILS", "New Israeli Sheqel"},
    {"INR", "Indian Rupee"},      {"ISK", "Iceland Krona"},      {"JPY", "Yen"},
    {"KRW", "Won"},               {"MXN", "Mexican Peso"},       {"MYR", "Malaysian Ringgit"},
    {"NOK", "Norwegian Krone"},   {"NZD", "New Zealand Dollar"}, {"PHP", "Philippine Peso"},
    {"PLN", "Zloty"},             {"RON", "Romanian Leu"},       {"RUB", "Russian Ruble"},
    {"SEK", "Swedish Krona"},     {"SGD", "Singapore Dollar"},   {"THB", "Baht"},
    {"TRY", "Turkish Lira"},      {"ZAR", "Rand"},
}};
static_assert(std::is_sorted(kBuiltInNames.begin(), kBuiltInNames.end()), "looked up by binary search");

// iso_4217.xml is some 30 kilobytes; anything far larger is not that file.
constexpr std::size_t kMaxIsoCodesBytes = 4 * 1024 * 1024;

void AddEntries(const xmlNode* root, const char* element, std::map<std::string, std::u16string, std::less<>>* names) {
  for (const xmlNode* entry = root->children; entry != nullptr; entry = entry->next) {
    if (!IsElement(entry, element)) continue;
    std::string code;
    std::string name;
    if (!TakeAttribute(entry, "letter_code", &code) || !TakeAttribute(entry, "currency_name", &name)) continue;
    std::u16string wide = platform::FromUtf8(name);
    // emplace keeps the first entry for a code, so current entries, added
    // first, win over historic ones.
    if (IsSafeFieldText(wide)) names->emplace(std::move(code), std::move(wide));
  }
}

}  // namespace

std::optional<std::u16string> BuiltInCurrencyName(std::string_view code) {
  const auto found = std::lower_bound(kBuiltInNames.begin(), kBuiltInNames.end(), code,
                                      [](const auto& entry, std::string_view key) { return entry.first < key; });
  if (found == kBuiltInNames.end() || found->first != code) return std::nullopt;
  return platform::Widen(found->second);
}

CurrencyNames CurrencyNames::FromIsoCodes(const std::string& path, std::string* problem) {
  CurrencyNames names;
  try {
    // That file does declare a document type; it is a system file, parsed
    // with the same safe options all the same.
    const XmlDocument doc = XmlDocument::Parse(ReadFileBytes(path, kMaxIsoCodesBytes), path);
    const xmlNode* root = doc.Root();
    if (!IsElement(root, "iso_4217_entries")) throw FeedError(path + ": not an iso-codes currency list");
    AddEntries(root, "iso_4217_entry", &names.isoNames_);
    AddEntries(root, "historic_iso_4217_entry", &names.isoNames_);
    if (names.isoNames_.empty()) throw FeedError(path + ": holds no currency names");
  } catch (const FeedError& error) {
    names.isoNames_.clear();
    *problem = error.what();
  }
  return names;
}

std::optional<std::u16string> CurrencyNames::Find(std::string_view code) const {
  const auto found = isoNames_.find(code);
  if (found != isoNames_.end()) return found->second;
  return BuiltInCurrencyName(code);
}

}  // namespace feed
