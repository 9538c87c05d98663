// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CurrencyListFile.h"
#include "data/CurrencyTable.h"
#include "data/ListRecordText.h"
#include "data/ServicesScope.h"
#include "platform/text/CodePage.h"
#include "support/ParamName.h"
#include "support/TempDir.h"

namespace {

// The comparison is on text in all three members, so a rate of 1.0 is not equal to 1. This lets
// the tests see that rates are stored as spelt.
struct Row {
  std::u16string code, name, rate;
  bool operator==(const Row&) const = default;
};

// The table keeps codes, names and rates as separate columns in which the same index means the
// same currency. Their lengths are compared first, because the loop uses the index of one column
// for all three.
std::vector<Row> TableRows() {
  std::vector<Row> rows;
  EXPECT_EQ(g_currencyTable.codes().size(), g_currencyTable.names().size());
  EXPECT_EQ(g_currencyTable.codes().size(), g_currencyTable.rates().size());
  for (std::size_t i = 0; i < g_currencyTable.codes().size(); ++i) {
    rows.push_back({g_currencyTable.codes()[i], g_currencyTable.names()[i], g_currencyTable.rates()[i]});
  }
  return rows;
}

// The parser puts this row in front of the accepted records by itself; it does not come from the
// list text.
const Row kBase{u"USD", u"United States Dollar", u"1"};
const Row kSentinel{u"SEN", u"Sentinel", u"7"};
const Row kEur{u"EUR", u"Euro", u"0.6412"};
const Row kJpy{u"JPY", u"Japanese Yen", u"104.25"};

// The header also keeps the first record away from the first character of the text, where a record
// would not be read.
const std::string kHeader = "<date>1 May 2026</date>\n";
const std::string kEurRec = ListRecordText("EUR", "Euro", "0.6412");
const std::string kJpyRec = ListRecordText("JPY", "Japanese Yen", "104.25");

// Since empty rows stand for an unchanged table, a case cannot ask for a table that is really
// empty; the test with the empty text at the end covers that separately.
struct ParseCase {
  const char* name;
  std::string text;
  std::vector<Row> rows;  // empty: the table stays as it was (the sentinel table)
};

// Three outcomes are told apart: no complete element leaves the table alone, a refused record is
// skipped, and a misplaced tag ends the reading but keeps the rows so far. Cutting the last
// character off a record makes its closing tag touch the next opening tag, which also ends the
// reading. Without its closing tag the EUR record runs on to the end of the JPY one; the first
// occurrence of each field counts, so the merged record gives EUR, JPY is lost and GBP is read
// normally.
const std::vector<ParseCase>& Cases() {
  static const std::vector<ParseCase> cases = {
      {"twoRecordsInFileOrder", kHeader + kEurRec + kJpyRec + "</list>", {kBase, kEur, kJpy}},
      {"recordAtFirstCharacterGivesOnlyTheBaseRow", kEurRec + kJpyRec, {kBase}},
      {"fieldTagRightAfterOpenTagSkipsTheRecord",
       kHeader +
           "<currency><code><![CDATA[EUR]]></code>\n<name><![CDATA[Euro]]></name>\n<rate>1</rate>\n</currency>\n" +
           kJpyRec,
       {kBase, kJpy}},
      {"adjacentRecordsEndTheReading", kHeader + kEurRec.substr(0, kEurRec.size() - 1) + kJpyRec, {kBase, kEur}},
      {"zeroLettersEmptyAndNegativeRatesAreSkipped",
       kHeader + ListRecordText("AAA", "A", "0") + ListRecordText("BBB", "B", "abc") + ListRecordText("CCC", "C", "") +
           ListRecordText("DDD", "D", "-2") + kJpyRec,
       {kBase, kJpy}},
      {"emptyCodeOrNameIsSkipped",
       kHeader + ListRecordText("", "A", "1") + ListRecordText("BBB", "", "1") + kJpyRec,
       {kBase, kJpy}},
      {"spacesInsideFieldsAreKept",
       kHeader + ListRecordText(" EUR ", "Euro", " 1.25 "),
       {kBase, {u" EUR ", u"Euro", u" 1.25 "}}},
      {"usdRecordAddsASecondUsdRow",
       kHeader + ListRecordText("USD", "US Dollar", "1.0"),
       {kBase, {u"USD", u"US Dollar", u"1.0"}}},
      {"noRecordLeavesTheTable", kHeader + "</list>", {}},
      {"noClosingTagLeavesTheTable", kHeader + "<currency>\n<code><![CDATA[EUR]]></code>", {}},
      {"closingTagFirstLeavesTheTable", kHeader + "</currency>\n" + kEurRec, {}},
      {"cutInsideALaterRecordKeepsTheRecordsBefore", kHeader + kEurRec + kJpyRec.substr(0, 30), {kBase, kEur}},
      {"noAcceptableRecordGivesOnlyTheBaseRow", kHeader + ListRecordText("AAA", "A", "0"), {kBase}},
      {"recordWithoutClosingTagMergesWithTheNext",
       kHeader + "<currency>\n<code><![CDATA[EUR]]></code>\n<name><![CDATA[Euro]]></name>\n<rate>0.6412</rate>\n" +
           kJpyRec + ListRecordText("GBP", "Pound", "0.5"),
       {kBase, kEur, {u"GBP", u"Pound", u"0.5"}}},
      {"strayClosingTagEndsTheReading", kHeader + kEurRec + "</currency>\n" + kJpyRec, {kBase, kEur}},
      {"fieldsInAnyOrderAndRepeatedMarkersRemoved",
       kHeader + "<currency>\n<rate>2</rate><name><![CDATA[N<name><![CDATA[ame]]></name>"
                 "<code><![CDATA[<code><![CDATA[XYZ]]></code>\n</currency>\n",
       {kBase, {u"XYZ", u"Name", u"2"}}},
      {"markersOutOfOrderSkipTheRecord",
       kHeader + "<currency>\n]]></code><code><![CDATA[EUR<name><![CDATA[Euro]]></name><rate>1</rate>\n</currency>\n" +
           kJpyRec,
       {kBase, kJpy}},
      {"firstOccurrenceOfAFieldCounts",
       kHeader + "<currency>\n<code><![CDATA[EUR]]></code><code><![CDATA[XXX]]></code>"
                 "<name><![CDATA[Euro]]></name><rate>3</rate><rate>4</rate>\n</currency>\n",
       {kBase, {u"EUR", u"Euro", u"3"}}},
  };
  return cases;
}

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class CurrencyListParse : public ::testing::TestWithParam<ParseCase> {
 protected:
  // A known table is loaded first so that "left as it was" differs from "rebuilt with only the
  // base row". The line break in front is needed because a record at the very first character is
  // not read.
  void SetUp() override {
    ParseCurrencyList(u"\n" + platform::Widen(ListRecordText("SEN", "Sentinel", "7")));
    ASSERT_EQ(TableRows(), (std::vector<Row>{kBase, kSentinel}));
  }
  ServicesScope services;
};

TEST_P(CurrencyListParse, givesTheExpectedRows) {
  const ParseCase& c = GetParam();
  ParseCurrencyList(platform::Widen(c.text));
  const std::vector<Row> expected = c.rows.empty() ? std::vector<Row>{kBase, kSentinel} : c.rows;
  EXPECT_EQ(TableRows(), expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, CurrencyListParse, ::testing::ValuesIn(Cases()), testing_support::ParamName());

// A rate is kept only inside the plausible band per dollar, however it is
// spelt; a record outside it is skipped and the next one is still read.
struct RangeCase {
  const char* name;
  std::string rate;
  bool kept;
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class CurrencyListRateRange : public ::testing::TestWithParam<RangeCase> {
 protected:
  ServicesScope services;
};

TEST_P(CurrencyListRateRange, keepsOnlyPlausibleRates) {
  const RangeCase& c = GetParam();
  // The JPY record comes after the tested one, so its row shows that a refused rate does not stop
  // the reading.
  ParseCurrencyList(platform::Widen(kHeader + ListRecordText("XXX", "X", c.rate) + kJpyRec));
  // The rate is expected exactly as written, so 1e-7 must not turn into 0.0000001 in the table.
  const Row record{u"XXX", u"X", platform::Widen(c.rate)};
  const std::vector<Row> expected = c.kept ? std::vector<Row>{kBase, record, kJpy} : std::vector<Row>{kBase, kJpy};
  EXPECT_EQ(TableRows(), expected);
}

// Both ends of the band belong to it: 1e-7 and 1e10 are kept, 9e-8 and 10000001000 are not. A 1
// with 308 zeros still fits a double and is refused by the band; with 400 zeros it overflows, and
// the matching small number underflows to zero. In the last case the leading 1.5 decides, and the
// text behind it stays in the stored rate.
INSTANTIATE_TEST_SUITE_P(
    Rates, CurrencyListRateRange,
    ::testing::Values(RangeCase{"lowestPlausible", "0.0000001", true}, RangeCase{"lowestAsExponent", "1e-7", true},
                      RangeCase{"highestPlausible", "10000000000", true}, RangeCase{"highestAsExponent", "1E10", true},
                      RangeCase{"justBelow", "0.00000009", false}, RangeCase{"justAbove", "1.0000001e10", false},
                      RangeCase{"exponentOfTheLargestDoubles", "1e308", false},
                      RangeCase{"hugeWrittenOut", "1" + std::string(308, '0'), false},
                      RangeCase{"tinyWrittenOut", "0." + std::string(308, '0') + "1", false},
                      RangeCase{"beyondADouble", "1" + std::string(400, '0'), false},
                      RangeCase{"underflowsToZero", "0." + std::string(400, '0') + "1", false},
                      RangeCase{"negative", "-2", false},
                      RangeCase{"trailingTextAfterAPlausibleNumber", "1.5 per dollar", true}),
    testing_support::ParamName());

TEST(CurrencyListParseExample, readsTheDocumentedExampleFile) {
  const ServicesScope services;
  ParseCurrencyList(platform::Widen(testing_support::ReadFixture("example-list.xml")));
  EXPECT_EQ(TableRows(), (std::vector<Row>{kBase, kEur, kJpy}));
}

// Without a complete record not even the base row is added, so a table that was empty stays empty.
TEST(CurrencyListParseExample, emptyTextLeavesAnEmptyTableEmpty) {
  const ServicesScope services;
  ParseCurrencyList(u"");
  EXPECT_TRUE(g_currencyTable.codes().empty());
}

}  // namespace

// A record of an older day carries that day; the table takes the record as
// any other, and the header's date stays the list's.
TEST(ListEntries, giveEachRecordItsOwnDate) {
  const std::string yen = ListRecordText("JPY", "Japanese Yen", "104.25");
  // The record is cut just before its closing tag so that the extra element ends up inside it,
  // after the usual fields.
  const std::string dated = yen.substr(0, yen.find("</currency>")) + "<asof>30 April 2026</asof>\n</currency>\n";
  // The last record has a rate of 0, so three records in the text must lead to only two entries.
  const std::u16string text = platform::Widen(kHeader + kEurRec + dated + ListRecordText("BAD", "Bad", "0"));

  const ServicesScope services;
  ParseCurrencyList(text);
  // The table has one row more than the entries below, because the base row belongs to the table
  // alone.
  EXPECT_EQ(TableRows(), (std::vector<Row>{kBase, kEur, kJpy}));
  EXPECT_EQ(ParseListHeader(text).date, u"1 May 2026");

  const std::vector<ListEntry> entries = ParseListEntries(text);
  ASSERT_EQ(entries.size(), 2U);  // the records the table takes
  EXPECT_EQ(entries[0].code, u"EUR");
  // A record without a day of its own gives an empty text here; the date from the header is not
  // filled in.
  EXPECT_EQ(entries[0].asOf, u"");
  EXPECT_EQ(entries[1].code, u"JPY");
  EXPECT_EQ(entries[1].rate, u"104.25");
  EXPECT_EQ(entries[1].asOf, u"30 April 2026");
}
