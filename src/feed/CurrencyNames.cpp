// SPDX-License-Identifier: GPL-3.0-or-later
#include "feed/CurrencyNames.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "feed/BuiltInCurrencies.h"
#include "feed/FeedError.h"
#include "feed/FileBytes.h"
#include "feed/ListText.h"
#include "feed/XmlDocument.h"
#include "platform/text/CodePage.h"
#include "platform/text/Utf.h"

namespace feed {

namespace {

// iso_4217.xml is some 30 kilobytes; anything far larger is not that file.
constexpr std::size_t kMaxIsoCodesBytes = 4 * 1024 * 1024;

void AddEntries(const xmlNode* root, const char* element, std::map<std::string, std::u16string, std::less<>>* names,
                std::set<std::string, std::less<>>* codes) {
  for (const xmlNode* entry = root->children; entry != nullptr; entry = entry->next) {
    if (!IsElement(entry, element)) continue;
    std::string code;
    std::string name;
    if (!TakeAttribute(entry, "letter_code", &code) || !TakeAttribute(entry, "currency_name", &name)) continue;
    if (codes != nullptr) codes->insert(code);
    std::u16string wide = platform::FromUtf8(name);
    // emplace keeps the first entry for a code, so current entries, added
    // first, win over historic ones.
    if (IsSafeFieldText(wide)) names->emplace(std::move(code), std::move(wide));
  }
}

// Current ISO 4217 codes that are no money a traveller pays with: the codes
// for testing and for no currency, the bond-market units, the fund codes and
// the units of account beside a country's own currency. The metals and the
// special drawing right stay: they are priced like currencies.
constexpr std::string_view kNotInCirculation[] = {"BOV", "CHE", "CHW", "CLF", "COU", "MXV", "USN", "UYI", "UYW",
                                                  "XBA", "XBB", "XBC", "XBD", "XSU", "XTS", "XUA", "XXX"};

bool InCirculation(std::string_view code) {
  return std::find(std::begin(kNotInCirculation), std::end(kNotInCirculation), code) == std::end(kNotInCirculation);
}

}  // namespace

std::optional<std::u16string> BuiltInCurrencyName(std::string_view code) {
  const BuiltInCurrency* found = FindBuiltInCurrency(code);
  if (found == nullptr) return std::nullopt;
  return platform::FromUtf8(found->name);
}

CurrencyNames CurrencyNames::FromIsoCodes(const std::string& path, std::string* problem) {
  CurrencyNames names;
  try {
    // That file does declare a document type; it is a system file, parsed
    // with the same safe options all the same.
    const XmlDocument doc = XmlDocument::Parse(ReadFileBytes(path, kMaxIsoCodesBytes), path);
    const xmlNode* root = doc.Root();
    if (!IsElement(root, "iso_4217_entries")) throw FeedError(path + ": not an iso-codes currency list");
    AddEntries(root, "iso_4217_entry", &names.isoNames_, &names.activeCodes_);
    AddEntries(root, "historic_iso_4217_entry", &names.isoNames_, nullptr);
    if (names.isoNames_.empty()) throw FeedError(path + ": holds no currency names");
  } catch (const FeedError& error) {
    names.isoNames_.clear();
    names.activeCodes_.clear();
    *problem = error.what();
  }
  return names;
}

std::optional<std::u16string> CurrencyNames::Find(std::string_view code) const {
  const auto found = isoNames_.find(code);
  if (found != isoNames_.end()) return found->second;
  return BuiltInCurrencyName(code);
}

bool CurrencyNames::IsActive(std::string_view code) const {
  if (!InCirculation(code)) return false;
  if (!activeCodes_.empty()) return activeCodes_.contains(code);
  return FindBuiltInCurrency(code) != nullptr;
}

}  // namespace feed
