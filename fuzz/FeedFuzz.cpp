// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a daily reference-rate file for tarvelo-feed. Refusing the
// file with a FeedError is fine; any other exception escapes and counts as a
// crash. A list that comes out must be one the program takes as it stands:
// - no zero byte (the program reads a list only up to one), and "</list>"
//   first found after the first character (the download check);
// - the program's reader gives the base row and then one row per rebased
//   rate, in the same order, each with its code, the name the tool chose, and
//   a rate within the six significant digits it was written with;
// - the header gives the date in words and the version handed in.
// The same bytes go through the history reader too. The days it gives run
// oldest first, each date once and none before the first euro rates or
// after tomorrow, each with a dollar rate and a finite positive value of the
// euro; and a daily file that makes a list is a history
// of one day whose pair values are what the converter divides out of that
// list, to the last bit.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "data/CurrencyListFile.h"
#include "data/CurrencyTable.h"
#include "data/NumberText.h"
#include "feed/CurrencyNames.h"
#include "feed/DollarRates.h"
#include "feed/FeedError.h"
#include "feed/ListFromRates.h"
#include "feed/PairHistory.h"
#include "feed/RateHistory.h"
#include "feed/ReferenceRates.h"
#include "platform/text/CodePage.h"

namespace {

constexpr const char* kVersion = "0.7.4";

using fuzz_support::Require;

bool RateMatches(std::u16string_view written, double perDollar) {
  const double read = StringToDouble(written);
  // Six significant digits, plus the spacing of the smallest doubles.
  return std::fabs(read - perDollar) <= std::fabs(perDollar) * 5.000001e-6 + 5e-324;
}

void CheckList(std::string_view input, const feed::ConvertedList& list, const feed::CurrencyNames& names) {
  Require(list.bytes.find('\0') == std::string::npos, "the list holds a zero byte");
  const std::u16string text = platform::DecodeCodePage(list.bytes);
  const std::size_t end = text.find(u"</list>");
  Require(end != std::u16string::npos && end >= 1, "the list would fail the download check");

  // The same input read again gives what the list was made from.
  const feed::ReferenceRates source = feed::ReadReferenceRates(input, "input");
  const auto rebased = feed::RebaseOnDollar(source, "input");

  g_currencyTable.Clear();
  ParseCurrencyList(text);
  const auto& codes = g_currencyTable.codes();
  const auto& rowNames = g_currencyTable.names();
  const auto& rates = g_currencyTable.rates();
  Require(codes.size() == rebased.size() + 1, "the program reads another number of rows");
  for (std::size_t i = 0; i < rebased.size(); ++i) {
    const std::u16string code = platform::Widen(rebased[i].code);
    Require(codes[i + 1] == code, "a row's code differs");
    Require(rowNames[i + 1] == names.Find(rebased[i].code).value_or(code), "a row's name differs");
    Require(RateMatches(rates[i + 1], rebased[i].perDollar), "a row's rate differs");
  }

  const ListHeader header = ParseListHeader(text);
  Require(header.date == platform::Widen(feed::DateInWords(source.date)), "the list's date differs");
  Require(header.version == platform::Widen(kVersion), "the list's version differs");
}

void CheckHistory(const feed::RateHistory& history) {
  Require(!history.days.empty(), "the history has no day");
  for (std::size_t i = 1; i < history.days.size(); ++i) {
    Require(history.days[i - 1].date < history.days[i].date, "the days are not oldest first");
  }
  for (const feed::ReferenceRates& day : history.days) {
    Require(feed::IsPlausibleRateDate(day.date), "a day outside the plausible dates was kept");
  }
  const auto euro = feed::PairValues(history, "EUR", "USD");
  Require(euro.size() == history.days.size(), "a day has no dollar rate");
  for (const feed::PairPoint& point : euro) {
    Require(std::isfinite(point.value) && point.value > 0.0, "the euro has no finite positive value");
  }
}

// After CheckList, g_currencyTable holds the list made from the same one day.
void CheckPairsAgainstList(const feed::RateHistory& history) {
  Require(history.days.size() == 1, "a daily file reads as a history of another length");
  const auto& codes = g_currencyTable.codes();
  const auto& rates = g_currencyTable.rates();
  for (std::size_t row = 0; row < codes.size(); ++row) {
    const auto points = feed::PairValues(history, "USD", platform::EncodeCodePage(codes[row]));
    Require(points.size() == 1, "a row of the list has no pair value", codes[row]);
    Require(points[0].value == StringToDouble(rates[row]) / StringToDouble(rates[0]),
            "a pair value differs from the converter's", codes[row]);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const feed::CurrencyNames names;  // the built-in names: the same on every machine
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::optional<feed::RateHistory> history;
  try {
    history = feed::ReadRateHistory(input, "input");
  } catch (const feed::FeedError&) {
  }
  if (history) CheckHistory(*history);

  feed::ConvertedList list;
  try {
    list = feed::ListFromRates({input, "input"}, std::nullopt, names, kVersion);
  } catch (const feed::FeedError&) {
    return 0;
  }
  CheckList(input, list, names);
  Require(history.has_value(), "the history reader refuses a daily file that makes a list");
  CheckPairsAgainstList(*history);
  return 0;
}
