// SPDX-License-Identifier: GPL-3.0-or-later
// The lists that tarvelo-feed makes, read back by the program's own reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "RateFileText.h"
#include "data/AppGlobals.h"
#include "data/CurrencyListFile.h"
#include "data/CurrencyTable.h"
#include "data/ServicesScope.h"
#include "feed/CurrencyNames.h"
#include "feed/ListFromRates.h"
#include "platform/text/CodePage.h"
#include "support/ParamName.h"
#include "support/TempDir.h"

namespace {

using platform::Widen;

// Follows a list the whole way round: a rate file goes through feed::ListFromRates, the bytes are
// written as default.xml in a temporary folder, and LoadDefaultFile fills g_currencyTable, whose
// rows are compared with figures worked out beforehand. The folder reaches the loader through
// g_appGlobals.dataFolder, so that has to be set, and the file written, before the load. Codes,
// names and rates come back as parallel lists that share one index. A second test sends accented
// names the same way, through UTF-8, Windows-1252 and UTF-16.
struct ExpectedRow {
  const char* code;
  const char* name;
  const char* rate;  // worked out by hand: source rate / dollar rate, six digits
};

struct ReferenceDay {
  const char* name;
  const char* file;
  const char* date;
  // Need not cover the whole day: the codes are compared in full with kRowOrder, names and rates
  // just for the rows given here.
  std::vector<ExpectedRow> rows;
};

// GoogleTest calls this to describe the parameter in its output; otherwise it would dump the
// object's bytes.
void PrintTo(const ReferenceDay& c, std::ostream* os) { *os << c.name; }

// The source's order, less the dollar, after the euro.
const std::vector<std::u16string> kRowOrder = {u"USD", u"EUR", u"JPY", u"CZK", u"DKK", u"GBP", u"HUF", u"PLN",
                                               u"RON", u"SEK", u"CHF", u"ISK", u"NOK", u"TRY", u"AUD", u"BRL",
                                               u"CAD", u"CNY", u"HKD", u"IDR", u"ILS", u"INR", u"KRW", u"MXN",
                                               u"MYR", u"NZD", u"PHP", u"SGD", u"THB", u"ZAR"};

class ReadBack : public ::testing::TestWithParam<ReferenceDay> {
 protected:
  void SetUp() override {
    g_appGlobals.dataFolder = dir.devicePath();
    // A marker that differs from the version given to ListFromRates, so finding 0.7.4 after the
    // load shows that the loader took it from the file.
    g_appGlobals.fileVersion = u"unset";
  }
  // Members are built in this order and destroyed in reverse, so the services are there before the
  // folder and outlast it.
  ServicesScope services;
  testing_support::TempDir dir;
};

TEST_P(ReadBack, listReadsIntoTheExpectedRows) {
  const ReferenceDay& day = GetParam();
  const std::string source = feed_testing::ReferenceRateFile(day.file);
  // With no second source and the default names, the list rests on the reference file alone, and
  // nothing should be left to note.
  const feed::ConvertedList list =
      feed::ListFromRates({source, day.file}, std::nullopt, feed::CurrencyNames(), "0.7.4");
  EXPECT_TRUE(list.notes.empty());
  // The program accepts a download only with "</list>" after its first character.
  ASSERT_GT(list.bytes.size(), 8U);
  // The ending is eight bytes, seven for the tag and one for the line feed. The size check above
  // also keeps the unsigned subtraction from wrapping round on a short list.
  EXPECT_EQ(list.bytes.substr(list.bytes.size() - 8), "</list>\n");
  dir.Write("default.xml", list.bytes);

  LoadDefaultFile();
  EXPECT_EQ(ReadFileHeader(), Widen(day.date));
  EXPECT_EQ(g_appGlobals.fileVersion, u"0.7.4");
  // An assertion that stops the test, because the lookups below make sense only in a table with
  // the right rows.
  ASSERT_EQ(g_currencyTable.codes(), kRowOrder);
  for (const ExpectedRow& row : day.rows) {
    SCOPED_TRACE(row.code);
    const auto& codes = g_currencyTable.codes();
    // A code that is not found gives the end position, which equals codes.size(), so the next line
    // stops before names and rates are indexed out of bounds.
    const auto at = static_cast<std::size_t>(std::find(codes.begin(), codes.end(), Widen(row.code)) - codes.begin());
    ASSERT_LT(at, codes.size());
    EXPECT_EQ(g_currencyTable.names()[at], Widen(row.name));
    EXPECT_EQ(g_currencyTable.rates()[at], Widen(row.rate));
  }
}

// The dollar's row reads "1", not the "1.00000" that FormatListRate would write. The other rates
// keep six significant digits, trailing zeros included: in July, 1 / 1.1415 gives "0.876040".
INSTANTIATE_TEST_SUITE_P(ReferenceRates, ReadBack,
                         ::testing::Values(ReferenceDay{"January",
                                                        "eurofxref-2026-01-12.xml",
                                                        "12 January 2026",
                                                        {{"USD", "United States Dollar", "1"},
                                                         {"EUR", "Euro", "0.855286"},
                                                         {"JPY", "Yen", "157.732"},
                                                         {"GBP", "Pound Sterling", "0.741875"},
                                                         {"IDR", "Rupiah", "16893.0"},
                                                         {"CHF", "Swiss Franc", "0.796528"}}},
                                           ReferenceDay{"May",
                                                        "eurofxref-2026-05-28.xml",
                                                        "28 May 2026",
                                                        {{"EUR", "Euro", "0.860807"},
                                                         {"JPY", "Yen", "159.456"},
                                                         {"IDR", "Rupiah", "17851.0"},
                                                         {"NZD", "New Zealand Dollar", "1.69691"},
                                                         {"TRY", "Turkish Lira", "45.8994"}}},
                                           ReferenceDay{"July",
                                                        "eurofxref-2026-07-06.xml",
                                                        "6 July 2026",
                                                        {{"EUR", "Euro", "0.876040"},
                                                         {"JPY", "Yen", "162.339"},
                                                         {"GBP", "Pound Sterling", "0.749347"},
                                                         {"IDR", "Rupiah", "18016.1"},
                                                         {"NZD", "New Zealand Dollar", "1.75900"},
                                                         {"TRY", "Turkish Lira", "46.8000"},
                                                         {"ZAR", "Rand", "16.2346"}}}),
                         testing_support::ParamName());

TEST(ReadBackNames, latinNameSurvivesTheCodePage) {
  const ServicesScope services;
  testing_support::TempDir dir;
  g_appGlobals.dataFolder = dir.devicePath();
  // The literal is split after \x99 because a hex escape takes in as many hex digits as follow,
  // and the "a" of "anga" is one. The "v" after \xAD is not, so that name needs no split.
  dir.Write("iso_4217.xml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<iso_4217_entries>\n"
            "<iso_4217_entry letter_code=\"VES\" currency_name=\"Bol\xC3\xADvar Soberano\"/>\n"
            "<iso_4217_entry letter_code=\"TOP\" currency_name=\"Pa\xE2\x80\x99"
            "anga\"/>\n"
            "</iso_4217_entries>\n");
  std::string problem;
  const auto names = feed::CurrencyNames::FromIsoCodes(dir.File("iso_4217.xml"), &problem);
  ASSERT_EQ(problem, "");
  // At 2 dollars to the euro, VES comes to 4 / 2 = 2.00000 and TOP to 1 / 2 = 0.500000 per dollar.
  const std::string source =
      "<Envelope><Cube><Cube time=\"2026-07-06\"><Cube currency=\"USD\" rate=\"2\"/>"
      "<Cube currency=\"VES\" rate=\"4\"/><Cube currency=\"TOP\" rate=\"1\"/></Cube></Cube></Envelope>";
  const feed::ConvertedList list = feed::ListFromRates({source, "test"}, std::nullopt, names, "0.7.4");
  // Windows-1252 holds both: the accented i as 0xED, the apostrophe as 0x92.
  EXPECT_NE(list.bytes.find("Bol\xEDvar Soberano"), std::string::npos);
  dir.Write("default.xml", list.bytes);
  LoadDefaultFile();
  // The dollar and the euro take rows 0 and 1, which puts the two currencies under test at 2 and
  // 3.
  ASSERT_EQ(g_currencyTable.names().size(), 4U);
  EXPECT_EQ(g_currencyTable.names()[2], u"Bol\u00EDvar Soberano");
  EXPECT_EQ(g_currencyTable.names()[3], u"Pa\u2019anga");
  EXPECT_EQ(g_currencyTable.rates()[2], u"2.00000");
  EXPECT_EQ(g_currencyTable.rates()[3], u"0.500000");
}

}  // namespace
