// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a list file: the table must keep its invariants and the header
// reader must not fail. For one input in 16 the same bytes are also stored as
// the current list file, which must give, through the file readers, exactly
// what the text gave in memory; the others stay in memory, where an input
// costs a fraction of a file's write and two reads.
//
// Every input starts from the same table (the base row and one record), so
// that a text which leaves the table alone is judged the same way each time.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "data/AppGlobals.h"
#include "data/CurrencyListFile.h"
#include "data/CurrencyTable.h"
#include "data/NumberText.h"
#include "data/RateRange.h"
#include "platform/text/CodePage.h"
#include "support/TempDir.h"

namespace {

using fuzz_support::Require;

constexpr std::string_view kStartList =
    "<date>1 May 2026</date>\n<currency>\n<code><![CDATA[EUR]]></code>\n<name><![CDATA[Euro]]></name>\n"
    "<rate>0.6412</rate>\n</currency>\n";
constexpr std::u16string_view kVersionBefore = u"before";

struct Table {
  std::vector<std::u16string> codes, names, rates;
  bool operator==(const Table&) const = default;
};

Table Snapshot() { return {g_currencyTable.codes(), g_currencyTable.names(), g_currencyTable.rates()}; }

void StartTable() {
  ParseCurrencyList(platform::DecodeCodePage(kStartList));
  Require(g_currencyTable.codes().size() == 2, "the starting table did not load");
}

void CheckTable() {
  const auto& codes = g_currencyTable.codes();
  const auto& names = g_currencyTable.names();
  const auto& rates = g_currencyTable.rates();
  Require(codes.size() == names.size() && codes.size() == rates.size(), "the table's lists differ in length");
  if (codes.empty()) return;
  Require(codes[0] == u"USD" && names[0] == u"United States Dollar" && rates[0] == u"1", "the base row is not first");
  for (std::size_t i = 1; i < codes.size(); ++i) {
    Require(!codes[i].empty() && !names[i].empty() && !rates[i].empty(), "a row has an empty field", codes[i]);
    Require(IsPlausibleRate(StringToDouble(rates[i])), "a rate outside the plausible band was kept", rates[i]);
  }
}

// The data folder, in memory where possible, holding only "currency.xml".
struct DataFolder {
  bool inMemory = (fuzz_support::PreferMemoryTempFolder(), true);
  testing_support::TempDir dir;
  DataFolder() { g_appGlobals.dataFolder = dir.devicePath(); }
};

void CheckFileReaders(std::string_view bytes, const Table& parsed, const ListHeader& header) {
  static const DataFolder folder;
  folder.dir.Write("currency.xml", bytes);

  StartTable();
  LoadCurrentFile();
  Require(Snapshot() == parsed, "the list file gave another table than its text");

  g_appGlobals.fileVersion = kVersionBefore;
  Require(ReadFileHeader() == header.date, "the list file gave another date than its text");
  Require(g_appGlobals.fileVersion == header.version.value_or(std::u16string(kVersionBefore)),
          "the list file gave another version than its text", g_appGlobals.fileVersion);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::u16string text = platform::DecodeCodePage(bytes);
  StartTable();
  ParseCurrencyList(text);
  CheckTable();
  const ListHeader header = ParseListHeader(text);
  Require(header.date.size() <= text.size(), "the date is longer than the text");
  Require(!header.version || !header.version->empty(), "an empty version was taken");
  if (fuzz_support::OneInputIn(data, size, 16)) CheckFileReaders(bytes, Snapshot(), header);
  return 0;
}
