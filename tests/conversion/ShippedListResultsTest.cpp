// SPDX-License-Identifier: GPL-3.0-or-later
// Results across the shipped list of currencies: one unit of every currency
// of little worth in every currency of great worth and back. Each shown value
// is near the exact quotient, and each of 0.1 or more reads as five decimals
// less trailing zeros have always written it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "conversion/ConversionEngine.h"
#include "conversion/ConverterFixture.h"
#include "data/CurrencyListFile.h"
#include "data/CurrencyTable.h"
#include "data/NumberText.h"

namespace conversion_test {
namespace {

void LoadShippedList() {
  std::ifstream in(std::string(TARVELO_SOURCE_DIR) + "/data/default.xml", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  ParseCurrencyListBytes(bytes.str());
}

// "%0.5lf" in the "C" locale, then trailing zeros and a bare "." removed.
std::u16string FiveDecimals(double value) {
  std::array<char, 400> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "%0.5f", value);
  std::string text(buffer.data());
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return {text.begin(), text.end()};
}

std::string Narrow(const std::u16string& text) { return {text.begin(), text.end()}; }

class ShippedListResults : public WithConverter<> {};

TEST_F(ShippedListResults, everyPairOfASmallAndALargeUnitIsShownCloseToItsExactQuotient) {
  LoadShippedList();
  const auto& codes = g_currencyTable.codes();
  const auto& rates = g_currencyTable.rates();
  ASSERT_EQ(codes.size(), 164u) << "the shipped list and the dollar";

  // Units worth a thousandth of a dollar or less, and a dollar or more.
  std::vector<std::size_t> small;
  std::vector<std::size_t> large;
  for (std::size_t row = 0; row < codes.size(); ++row) {
    const double rate = StringToDouble(rates[row]);
    if (rate >= 1000) small.push_back(row);
    if (rate <= 1) large.push_back(row);
  }
  ASSERT_GE(small.size(), 20u);
  ASSERT_GE(large.size(), 20u);

  int belowATenth = 0;
  for (const std::size_t s : small) {
    for (const std::size_t l : large) {
      for (const auto& [from, to] : {std::pair{s, l}, std::pair{l, s}}) {
        const double f = StringToDouble(rates[from]);
        const double t = StringToDouble(rates[to]);
        const long double exact = static_cast<long double>(t) / f;
        const std::u16string shown = FormatAmount(u"1", from, to);
        const std::string pair = "1 " + Narrow(codes[from]) + " in " + Narrow(codes[to]) + ": " + Narrow(shown);
        const long double value = StringToDouble(shown);
        EXPECT_LE(std::abs(value - exact), exact * 1e-5L) << pair;
        if (value >= 0.1L) {
          EXPECT_EQ(shown, FiveDecimals(t / f)) << pair;
        } else {
          ++belowATenth;
        }
      }
    }
  }
  EXPECT_GT(belowATenth, 0) << "the small units in the large ones";
}

TEST_F(ShippedListResults, resultsOfATenthOrMoreReadAsFiveDecimalsForEveryPair) {
  LoadShippedList();
  const auto& rates = g_currencyTable.rates();
  for (std::size_t from = 0; from < rates.size(); ++from) {
    for (std::size_t to = 0; to < rates.size(); ++to) {
      const double result = StringToDouble(rates[to]) / StringToDouble(rates[from]) * 1.0;
      if (result < 0.1) continue;
      EXPECT_EQ(FormatAmount(u"1", from, to), FiveDecimals(result))
          << Narrow(g_currencyTable.codes()[from]) << " in " << Narrow(g_currencyTable.codes()[to]);
    }
  }
}

}  // namespace
}  // namespace conversion_test
