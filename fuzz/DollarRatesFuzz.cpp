// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the currency API's file of rates per dollar, for tarvelo-feed
// --also and the reference update. Refusing the file with a FeedError is
// fine; any other exception escapes and counts as a crash. A file that reads
// gives a date and rates of three capital letters, each a finite positive
// number, no dollar among them; and with a small reference day it makes a
// list exactly when its currencies in circulation hold the dollar's
// neighbours (EUR, GBP, JPY), one that the program reads with the reference
// currencies first and every currency in circulation of the file after them.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "data/CurrencyListFile.h"
#include "data/CurrencyTable.h"
#include "feed/CurrencyApiRates.h"
#include "feed/CurrencyNames.h"
#include "feed/FeedError.h"
#include "feed/ListFromRates.h"
#include "feed/SourceShare.h"
#include "platform/text/CodePage.h"

namespace {

using fuzz_support::Require;

// Dated tomorrow (UTC), the latest day a file may name, so that the
// reference rates win every currency they have: a newer file is refused, and
// on the same day the reference rates win.
std::string ReferenceDay() {
  using namespace std::chrono;
  const year_month_day tomorrow{floor<days>(system_clock::now()) + days{1}};
  char date[16];
  std::snprintf(date, sizeof date, "%04d-%02u-%02u", static_cast<int>(tomorrow.year()),
                static_cast<unsigned>(tomorrow.month()), static_cast<unsigned>(tomorrow.day()));
  return std::string("<Envelope><Cube><Cube time=\"") + date +
         "\"><Cube currency=\"USD\" rate=\"1.25\"/><Cube currency=\"JPY\" rate=\"200\"/></Cube></Cube></Envelope>";
}

bool IsCode(std::string_view code) {
  return code.size() == 3 && std::all_of(code.begin(), code.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const feed::CurrencyNames names;  // the built-in names: the same on every machine
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  feed::DollarDay day;
  try {
    day = feed::ReadCurrencyApiRates(input, "input");
  } catch (const feed::FeedError&) {
    return 0;
  }
  for (const feed::DollarRate& rate : day.rates) {
    Require(IsCode(rate.code) && rate.code != "USD", "a code that is no currency code");
    Require(std::isfinite(rate.perDollar) && rate.perDollar > 0.0, "a rate that is not finite and positive");
  }

  // The reference day's own currencies are among the neighbours: the file's
  // share of them decides nothing more.
  const feed::CodeSet active = feed::CodesOf(feed::ActiveCurrencies(day, names));
  const bool hollow = std::any_of(std::begin(feed::kNeighbourCodes), std::end(feed::kNeighbourCodes),
                                  [&](const char* code) { return !active.contains(code); });
  const std::string reference = ReferenceDay();
  feed::ConvertedList list;
  try {
    list = feed::ListFromRates({reference, "reference"}, feed::SourceFile{input, "input"}, names, "");
  } catch (const feed::FeedError&) {
    Require(hollow, "a file with the dollar's neighbours made no list");
    return 0;
  }
  Require(!hollow, "a file without the dollar's neighbours made a list");
  g_currencyTable.Clear();
  ParseCurrencyListBytes(list.bytes);
  const auto& codes = g_currencyTable.codes();
  Require(codes.size() >= 3 && codes[1] == u"EUR" && codes[2] == u"JPY", "the reference rates do not come first");
  for (const feed::DollarRate& rate : feed::ActiveCurrencies(day, names).rates) {
    Require(std::find(codes.begin(), codes.end(), platform::Widen(rate.code)) != codes.end(),
            "a currency in circulation is missing", platform::Widen(rate.code));
  }
  return 0;
}
