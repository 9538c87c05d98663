// SPDX-License-Identifier: GPL-3.0-or-later
#include "feed/CurrencyNames.h"

#include <algorithm>
#include <iterator>

#include "feed/BuiltInCurrencies.h"
#include "platform/text/Utf.h"

namespace feed {

namespace {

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
