// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a list file: the table must keep its invariants and the header
// reader must not fail.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "conversion/NumberText.h"
#include "data/CurrencyListFile.h"
#include "data/CurrencyTable.h"
#include "platform/text/CodePage.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

void CheckTable() {
  const auto& codes = g_currencyTable.codes();
  const auto& names = g_currencyTable.names();
  const auto& rates = g_currencyTable.rates();
  Require(codes.size() == names.size() && codes.size() == rates.size());
  if (codes.empty()) return;
  Require(codes[0] == u"USD" && names[0] == u"United States Dollar" && rates[0] == u"1");
  for (std::size_t i = 1; i < codes.size(); ++i) {
    Require(!codes[i].empty() && !names[i].empty() && !rates[i].empty());
    Require(StringToDouble(rates[i]) != 0.0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::u16string text =
      platform::DecodeCodePage(std::string_view(reinterpret_cast<const char*>(data), size));
  ParseCurrencyList(text);
  CheckTable();
  const ListHeader header = ParseListHeader(text);
  Require(header.date.size() <= text.size());
  Require(!header.version || !header.version->empty());
  return 0;
}
