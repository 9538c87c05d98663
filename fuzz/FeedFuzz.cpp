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
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "data/NumberText.h"
#include "data/CurrencyListFile.h"
#include "data/CurrencyTable.h"
#include "feed/CurrencyNames.h"
#include "feed/DollarRates.h"
#include "feed/FeedError.h"
#include "feed/ListFromRates.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const feed::CurrencyNames names;  // the built-in names: the same on every machine
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  feed::ConvertedList list;
  try {
    list = feed::ListFromRates(input, "input", names, kVersion);
  } catch (const feed::FeedError&) {
    return 0;
  }
  CheckList(input, list, names);
  return 0;
}
