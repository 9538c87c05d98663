// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces of tarvelo-feed, each without a process.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "RateFileText.h"
#include "feed/CurrencyApiRates.h"
#include "feed/CurrencyNames.h"
#include "feed/DollarRates.h"
#include "feed/FeedError.h"
#include "feed/ListFromRates.h"
#include "feed/ListText.h"
#include "feed/RateDate.h"
#include "feed/RateNumbers.h"
#include "feed/ReferenceRates.h"
#include "support/ParamName.h"
#include "support/TempDir.h"

namespace {

using feed::FeedError;
using feed_testing::DailyRateFile;

using feed_testing::FeedErrorOf;

// ---- rates as text

struct FormatCase {
  const char* name;
  double value;
  const char* text;
};

// Stands in the same namespace as FormatCase because GoogleTest finds it by argument-dependent
// lookup; the same holds for the other PrintTo functions below.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class FormatRate : public ::testing::TestWithParam<FormatCase> {};

// Compares text, not numbers, since "0.876040" and "0.87604" are the same value but only the first
// has the digits a list should show.
TEST_P(FormatRate, writesSixSignificantDigitsInFixedNotation) {
  EXPECT_EQ(feed::FormatListRate(GetParam().value), GetParam().text);
}

// The number of decimals depends on the value after rounding: 9.999996 becomes 10, which leaves
// four decimals for six digits, hence "10.0000" and not "10.00000". From a million up there is no
// decimal part, and the integer digits are all kept even beyond six, so 1234567.89 gives
// "1234568". Zeros before the first significant digit do not count, as 0.0000123457 shows.
INSTANTIATE_TEST_SUITE_P(Values, FormatRate,
                         ::testing::Values(FormatCase{"belowOne", 1 / 1.1415, "0.876040"},
                                           FormatCase{"hundreds", 185.31 / 1.1415, "162.339"},
                                           FormatCase{"tensOfThousands", 20565.38 / 1.1415, "18016.1"},
                                           FormatCase{"exactValueKeepsItsZeros", 1.0, "1.00000"},
                                           FormatCase{"roundingCarriesIntoANewDigit", 9.999996, "10.0000"},
                                           FormatCase{"roundingCarriesToAMillion", 999999.6, "1000000"},
                                           FormatCase{"millionsKeepEveryIntegerDigit", 1234567.89, "1234568"},
                                           FormatCase{"tinyValueWithoutExponent", 0.000012345678, "0.0000123457"}),
                         testing_support::ParamName());

struct ParseCase {
  const char* name;
  std::string text;
  // Empty when the text must be refused, which is different from a rate of 0.0.
  std::optional<double> value;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseRate : public ::testing::TestWithParam<ParseCase> {};

// Only the spelling is judged here. Zero and negative numbers parse, and it is the reading of a
// rate file that turns them down, as the zeroRate and negativeRate cases of BadSource show.
TEST_P(ParseRate, acceptsOnlyAPlainDecimalNumber) {
  EXPECT_EQ(feed::ParseSourceRate(GetParam().text), GetParam().value);
}

// The whole text has to be the number, so "1.2x" and " 1.5" fail although a number could be picked
// out of them. Exponents, "inf" and "nan" are refused too, though common library parsers take
// them. A 1 with 400 zeros is spelled correctly but lies beyond the largest double, about 1.8e308,
// and has to give no value instead of infinity.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseRate,
    ::testing::Values(ParseCase{"decimal", "1.1415", 1.1415}, ParseCase{"integer", "144", 144.0},
                      ParseCase{"zeroIsANumber", "0", 0.0}, ParseCase{"negativeIsANumber", "-2", -2.0},
                      ParseCase{"empty", "", std::nullopt}, ParseCase{"letters", "abc", std::nullopt},
                      ParseCase{"trailingText", "1.2x", std::nullopt}, ParseCase{"leadingBlank", " 1.5", std::nullopt},
                      ParseCase{"decimalComma", "1,5", std::nullopt}, ParseCase{"exponent", "1e5", std::nullopt},
                      ParseCase{"infinity", "inf", std::nullopt}, ParseCase{"notANumber", "nan", std::nullopt},
                      ParseCase{"tooLargeForADouble", "1" + std::string(400, '0'), std::nullopt}),
    testing_support::ParamName());

// ---- the date

struct DateCase {
  const char* name;
  const char* text;
  const char* words;  // nullptr: not a date
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << c.name; }

class RateDate : public ::testing::TestWithParam<DateCase> {};

// Goes both ways: the source's digits to words, then the words back to an equal date. A change to
// the wording in DateInWords therefore needs the same change in ParseDateInWords.
TEST_P(RateDate, readsTheSourceDateAndSaysItInWords) {
  const auto date = feed::ParseRateDate(GetParam().text);
  if (GetParam().words == nullptr) {
    EXPECT_FALSE(date.has_value());
  } else {
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(feed::DateInWords(*date), GetParam().words);
    // A list's dates are read back from those words.
    EXPECT_EQ(feed::ParseDateInWords(GetParam().words), date);
  }
}

// Only the exact form that DateInWords writes is read back: no leading zero, one space between the
// parts, nothing after the year, four digits for the year. "31 June 2026" has the right form and
// still fails, because June has 30 days.
TEST(DateInWords, otherTextIsNoDate) {
  for (const char* text : {"", "6 July", "July 6 2026", "06 July 2026", "6 Juli 2026", "31 June 2026", "6 July 26",
                           "6  July 2026", "x July 2026", "6 July 2026 "}) {
    EXPECT_EQ(feed::ParseDateInWords(text), std::nullopt) << text;
  }
}

// The century cases pin the Gregorian rule: 2000 divides by 400 and has a 29 February, 1900
// divides by 100 but not by 400 and has none. Fields need their full width, so "2026-7-6" is no
// date.
INSTANTIATE_TEST_SUITE_P(
    Dates, RateDate,
    ::testing::Values(DateCase{"dayWithoutLeadingZero", "2026-07-06", "6 July 2026"},
                      DateCase{"twoDigitDay", "2026-01-12", "12 January 2026"},
                      DateCase{"lastMonth", "2025-12-31", "31 December 2025"},
                      DateCase{"leapDay", "2024-02-29", "29 February 2024"},
                      DateCase{"leapDayOfACentury", "2000-02-29", "29 February 2000"},
                      DateCase{"noLeapDayInACommonCentury", "1900-02-29", nullptr},
                      DateCase{"noLeapDayInACommonYear", "2025-02-29", nullptr},
                      DateCase{"dayPastTheMonth", "2026-04-31", nullptr},
                      DateCase{"monthThirteen", "2026-13-01", nullptr}, DateCase{"monthZero", "2026-00-10", nullptr},
                      DateCase{"dayZero", "2026-07-00", nullptr}, DateCase{"shortFields", "2026-7-6", nullptr},
                      DateCase{"otherSeparator", "2026/07/06", nullptr},
                      DateCase{"trailingText", "2026-07-06T00", nullptr}, DateCase{"empty", "", nullptr}),
    testing_support::ParamName());

struct PlausibleDateCase {
  const char* name;
  feed::CalendarDate date;
  // Passed in, so that these cases do not depend on the day on which the tests run.
  feed::CalendarDate today;
  bool plausible;
};

void PrintTo(const PlausibleDateCase& c, std::ostream* os) { *os << c.name; }

class PlausibleDate : public ::testing::TestWithParam<PlausibleDateCase> {};

TEST_P(PlausibleDate, runsFromTheFirstEuroRatesToTomorrow) {
  EXPECT_EQ(feed::IsPlausibleRateDate(GetParam().date, GetParam().today), GetParam().plausible);
}

// Both ends belong to the range: 4 January 1999 passes and the day before it does not, tomorrow
// passes and the day after it does not. Tomorrow has to be worked out by the calendar, since it
// may lie in another month or year: after 29 February 2028 comes 1 March, after 31 December 2026
// comes 1 January 2027.
INSTANTIATE_TEST_SUITE_P(
    Dates, PlausibleDate,
    ::testing::Values(PlausibleDateCase{"firstEuroRates", {1999, 1, 4}, {2026, 12, 25}, true},
                      PlausibleDateCase{"dayBeforeTheFirstRates", {1999, 1, 3}, {2026, 12, 25}, false},
                      PlausibleDateCase{"longBeforeTheEuro", {1900, 1, 1}, {2026, 12, 25}, false},
                      PlausibleDateCase{"today", {2026, 12, 25}, {2026, 12, 25}, true},
                      PlausibleDateCase{"tomorrow", {2026, 12, 26}, {2026, 12, 25}, true},
                      PlausibleDateCase{"dayAfterTomorrow", {2026, 12, 27}, {2026, 12, 25}, false},
                      PlausibleDateCase{"tomorrowInANewYear", {2027, 1, 1}, {2026, 12, 31}, true},
                      PlausibleDateCase{"dayAfterALeapDay", {2028, 3, 1}, {2028, 2, 29}, true},
                      PlausibleDateCase{"farFuture", {2099, 1, 1}, {2026, 12, 25}, false}),
    testing_support::ParamName());

// ---- the source file

TEST(ReadReferenceRates, takesTheDateAndTheEntriesInOrder) {
  // The rates are compared with exact equality, so reading "1.1415" must give the same double as
  // the literal 1.1415 in this test. The size is asserted first because the entries are then
  // reached by index.
  const feed::ReferenceRates rates = feed::ReadReferenceRates(feed_testing::SmallRateFile(), "test");
  EXPECT_EQ(rates.date, (feed::CalendarDate{2026, 7, 6}));
  ASSERT_EQ(rates.rates.size(), 3U);
  EXPECT_EQ(rates.rates[0].code, "USD");
  EXPECT_EQ(rates.rates[0].perEuro, 1.1415);
  EXPECT_EQ(rates.rates[2].code, "GBP");
  EXPECT_EQ(rates.rates[2].perEuro, 0.85538);
}

using BadSourceCase = feed_testing::RefusedText;

// Each case is a text that ReadReferenceRates must refuse, with a part of the message that tells
// which check refused it.
class BadSource : public ::testing::TestWithParam<BadSourceCase> {};

// FeedErrorOf gives the message of the error, or an empty text if none was thrown, so a source
// that is wrongly accepted fails here as well. The rfind from position 0 tests that the message
// begins with the name given for the source.
TEST_P(BadSource, isRejectedWithAClearMessage) {
  const std::string message = FeedErrorOf([&] { feed::ReadReferenceRates(GetParam().text, "rates.xml"); });
  EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
  EXPECT_EQ(message.rfind("rates.xml: ", 0), 0U) << message;
}

// Two days, each valid by itself. The reader has to refuse the pair and say how many sets it
// found, not pick one of them.
const std::string kTwoDays =
    "<Envelope><Cube><Cube time=\"2026-07-06\"><Cube currency=\"USD\" rate=\"1.1\"/></Cube>"
    "<Cube time=\"2026-07-03\"><Cube currency=\"USD\" rate=\"1.2\"/></Cube></Cube></Envelope>";

INSTANTIATE_TEST_SUITE_P(
    Sources, BadSource,
    ::testing::Values(
        BadSourceCase{"empty", "", "the input is empty"},
        BadSourceCase{"notWellFormed", "<Envelope><Cube>", "malformed XML at line 1"},
        BadSourceCase{"tooLarge", std::string(feed::kMaxRateFileBytes + 1, ' '), "larger than"},
        BadSourceCase{"otherDocument", "<html><body>Service unavailable</body></html>", "root element"},
        BadSourceCase{"documentType", "<!DOCTYPE Envelope [<!ENTITY a \"x\">]><Envelope>&a;</Envelope>",
                      "document type"},
        BadSourceCase{"noDatedSet", "<Envelope><Cube><Cube currency=\"USD\" rate=\"1\"/></Cube></Envelope>", "no date"},
        BadSourceCase{"twoDatedSets", kTwoDays, "2 dated sets"},
        BadSourceCase{"impossibleDate", DailyRateFile("2026-02-30", {{"USD", "1.1"}}), "\"2026-02-30\""},
        BadSourceCase{"dateInTheFarFuture", DailyRateFile("2099-01-01", {{"USD", "1.1"}}), "after tomorrow"},
        BadSourceCase{"dateBeforeTheEuro", DailyRateFile("1900-01-01", {{"USD", "1.1"}}),
                      "before the first euro reference rates (4 January 1999)"},
        BadSourceCase{"lowerCaseCode", DailyRateFile("2026-07-06", {{"usd", "1.1"}}), "three capital letters"},
        BadSourceCase{"tagInCode", DailyRateFile("2026-07-06", {{"U&lt;D", "1.1"}}), "\"U<D\""},
        BadSourceCase{"cdataEndAsCode", DailyRateFile("2026-07-06", {{"]]&gt;", "1.1"}}), "three capital letters"},
        BadSourceCase{"controlCharacterInCode", DailyRateFile("2026-07-06", {{"A&#10;B", "1.1"}}), "\"A?B\""},
        BadSourceCase{"euroListed", DailyRateFile("2026-07-06", {{"USD", "1.1"}, {"EUR", "1"}}), "the euro"},
        BadSourceCase{"codeTwice", DailyRateFile("2026-07-06", {{"JPY", "185"}, {"USD", "1.1"}, {"JPY", "186"}}),
                      "JPY is listed twice (first at line 6)"},
        BadSourceCase{"zeroRate", DailyRateFile("2026-07-06", {{"USD", "1.1"}, {"JPY", "0"}}), "not positive"},
        BadSourceCase{"negativeRate", DailyRateFile("2026-07-06", {{"USD", "-1.1"}}), "not positive"},
        BadSourceCase{"wordAsRate", DailyRateFile("2026-07-06", {{"USD", "n/a"}}), "\"n/a\" of USD is not a number"},
        BadSourceCase{"emptyRate", DailyRateFile("2026-07-06", {{"USD", ""}}), "is not a number"},
        BadSourceCase{"noRate", "<Envelope><Cube time=\"2026-07-06\">\n<Cube currency=\"USD\"/></Cube></Envelope>",
                      "line 2: USD has no rate"},
        BadSourceCase{"noCurrency", "<Envelope><Cube time=\"2026-07-06\"><Cube rate=\"1\"/></Cube></Envelope>",
                      "has no currency"},
        BadSourceCase{"ampersandInCode", DailyRateFile("2026-07-06", {{"U&amp;D", "1.1"}}), "\"U&D\""},
        BadSourceCase{
            "setInAnotherElement",
            "<Envelope><Day><Cube time=\"2026-07-06\"><Cube currency=\"USD\" rate=\"1\"/></Cube></Day></Envelope>",
            "no date"},
        BadSourceCase{"cubeOfAnUnboundPrefix",
                      "<Envelope><x:Cube time=\"2026-07-06\"><Cube currency=\"USD\" rate=\"1\"/></x:Cube></Envelope>",
                      "no date"},
        BadSourceCase{"timeOfAnUnboundPrefix",
                      "<Envelope><Cube x:time=\"2026-07-06\"><Cube currency=\"USD\" rate=\"1\"/></Cube></Envelope>",
                      "no date"},
        BadSourceCase{"rateInANamespace",
                      "<Envelope xmlns:x=\"urn:x\"><Cube time=\"2026-07-06\"><Cube currency=\"USD\" x:rate=\"1\"/>"
                      "</Cube></Envelope>",
                      "USD has no rate"},
        BadSourceCase{"farDownTheFile",
                      "<Envelope><Cube time=\"2026-07-06\">" + std::string(70000, '\n') +
                          "<Cube currency=\"USD\" rate=\"1\"/><Cube currency=\"USD\" rate=\"1\"/></Cube></Envelope>",
                      "line 70001: USD is listed twice (first at line 70001)"}),
    testing_support::ParamName());

// ---- rebasing on the dollar

TEST(RebaseOnDollar, putsTheEuroFirstAndLeavesTheDollarOut) {
  // At 1.25 dollars to the euro the results are 1 / 1.25 = 0.8, 200 / 1.25 = 160 and 0.5 / 1.25 =
  // 0.4. All three inputs are exact in binary, so a single division rounds to the same double as
  // the literal and exact comparison is possible. The euro has no entry in the source and gets its
  // row from the dollar's rate; the others keep their order.
  const feed::ReferenceRates source{{2026, 7, 6}, {{"JPY", 200.0}, {"USD", 1.25}, {"GBP", 0.5}}};
  const std::vector<feed::DollarRate> rebased = feed::RebaseOnDollar(source, "test");
  ASSERT_EQ(rebased.size(), 3U);
  EXPECT_EQ(rebased[0].code, "EUR");
  EXPECT_EQ(rebased[0].perDollar, 0.8);
  EXPECT_EQ(rebased[1].code, "JPY");
  EXPECT_EQ(rebased[1].perDollar, 160.0);
  EXPECT_EQ(rebased[2].code, "GBP");
  EXPECT_EQ(rebased[2].perDollar, 0.4);
}

struct RebaseFailure {
  const char* name;
  // Handed to RebaseOnDollar directly, without the reader and its checks, so a case may hold an
  // empty set.
  std::vector<feed::EuroRate> rates;
  const char* message;
};

void PrintTo(const RebaseFailure& c, std::ostream* os) { *os << c.name; }

class RebaseFails : public ::testing::TestWithParam<RebaseFailure> {};

TEST_P(RebaseFails, withAClearMessage) {
  const feed::ReferenceRates source{{2026, 7, 6}, GetParam().rates};
  const std::string message = FeedErrorOf([&] { feed::RebaseOnDollar(source, "rates.xml"); });
  EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
}

// Without a dollar rate there is nothing to divide by, so an empty set fails in the same way as
// one that merely lacks the dollar. In the last case 1e300 / 1e-300 is too large for a double; the
// text looked for there names no currency.
INSTANTIATE_TEST_SUITE_P(
    Sources, RebaseFails,
    ::testing::Values(
        RebaseFailure{"noDollar", {{"JPY", 185.0}}, "no US dollar (USD) rate among the rates of 6 July 2026"},
        RebaseFailure{"noRatesAtAll", {}, "no US dollar"},
        RebaseFailure{"overflowPerDollar", {{"USD", 1e-300}, {"JPY", 1e300}}, "per dollar is out of range"}),
    testing_support::ParamName());

// A rate is judged per dollar, whatever its spelling: the dollar is worth one
// euro here, so the yen's rate per euro is its rate per dollar.
struct RangeCase {
  const char* name;
  std::string dollarPerEuro;
  std::string yenPerEuro;
  const char* message;  // nullptr: the list is made
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class RateRange : public ::testing::TestWithParam<RangeCase> {};

// Takes the whole path from file text through feed::ReferenceDay, so the spelling of a number
// passes the parser before its size is judged. An empty message means that no error was thrown.
TEST_P(RateRange, admitsOnlyPlausibleRatesPerDollar) {
  const std::string file =
      DailyRateFile("2026-07-06", {{"USD", GetParam().dollarPerEuro}, {"JPY", GetParam().yenPerEuro}});
  const std::string message = FeedErrorOf([&] { feed::ReferenceDay({file, "rates.xml"}); });
  if (GetParam().message == nullptr) {
    EXPECT_EQ(message, "");
  } else {
    EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
  }
}

// The band runs from 1e-7 to 1e10 per dollar, both ends included. The long spellings still fit a
// double, 1 with 308 zeros being 1e308, so ParseSourceRate lets them through and only the band
// stops them. In the last case the euro comes to 1 / 1e-11 = 1e11 dollars' worth; the yen comes to
// the same figure, so the EUR in the message also shows that the euro is judged first.
INSTANTIATE_TEST_SUITE_P(
    Rates, RateRange,
    ::testing::Values(RangeCase{"lowestPlausible", "1", "0.0000001", nullptr},
                      RangeCase{"highestPlausible", "1", "10000000000", nullptr},
                      RangeCase{"justBelowTheBand", "1", "0.00000009", "JPY per dollar is out of range"},
                      RangeCase{"justAboveTheBand", "1", "10000000001", "JPY per dollar is out of range"},
                      RangeCase{"hugeWrittenOut", "1", "1" + std::string(308, '0'), "JPY per dollar is out of range"},
                      RangeCase{"tinyWrittenOut", "1", "0." + std::string(308, '0') + "1",
                                "JPY per dollar is out of range"},
                      RangeCase{"leadingZerosDoNotHideIt", "1", std::string(300, '0') + "20000000000",
                                "JPY per dollar is out of range"},
                      RangeCase{"euroThroughATinyDollarRate", "0.00000000001", "1", "EUR per dollar is out of range"}),
    testing_support::ParamName());

// ---- list records

struct FieldCase {
  const char* name;
  std::u16string text;
  bool safe;
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

// IsSafeFieldText is a yes or no about one field; CurrencyListText below is where an unfit field
// becomes an error.
class FieldText : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldText, isSafeOnlyWhenTheReaderGetsItBackUnchanged) {
  EXPECT_EQ(feed::IsSafeFieldText(GetParam().text), GetParam().safe);
}

// "]]>" would end a CDATA section early, while "A]]B]>" holds the same characters without that
// sequence and may stay. U+2019 passes because Windows-1252 has a byte for it, and the Cyrillic
// letters fail because it has none for them. U+0085 is a control character, although the byte 0x85
// stands for an ellipsis in Windows-1252. An empty text is refused as well.
INSTANTIATE_TEST_SUITE_P(
    Texts, FieldText,
    ::testing::Values(FieldCase{"plain", u"Pound Sterling", true}, FieldCase{"latin", u"Bol\u00EDvar", true},
                      FieldCase{"windowsQuote", u"Pa\u2019anga", true},
                      FieldCase{"bracketsWithoutCdataEnd", u"A]]B]>", true}, FieldCase{"empty", u"", false},
                      FieldCase{"tagOpening", u"A</name>", false}, FieldCase{"cdataEnd", u"A]]>B", false},
                      FieldCase{"lineBreak", u"A\nB", false}, FieldCase{"c1Control", u"A\u0085", false},
                      FieldCase{"outsideTheCodePage", u"\u041B\u0435\u0432", false}),
    testing_support::ParamName());

// The error has to come before any text is returned, so a broken record cannot end up in a list.
TEST(CurrencyListText, refusesARecordThatWouldBreak) {
  const std::string message = FeedErrorOf([] {
    feed::CurrencyListText("6 July 2026", "0.7.4", {{u"EUR", u"Euro]]></name>", "0.876040"}});
  });
  EXPECT_NE(message.find("cannot stand in a list record"), std::string::npos) << message;
  // The rate is checked like the name, even though it normally comes from FormatListRate. Only the
  // presence of an error is tested here, not its wording.
  EXPECT_NE(FeedErrorOf([] { feed::CurrencyListText("d", "v", {{u"EUR", u"Euro", "1</rate>"}}); }), "");
}

// ---- currency names

class IsoCodesNames : public ::testing::Test {
 protected:
  // Writes the text to a file first because FromIsoCodes takes a path. What went wrong comes back
  // in problem, which stays empty when the file could be used.
  feed::CurrencyNames Load(const std::string& text, std::string* problem) {
    dir.Write("iso_4217.xml", text);
    return feed::CurrencyNames::FromIsoCodes(dir.File("iso_4217.xml"), problem);
  }
  testing_support::TempDir dir;
};

// The sample calls the euro "Euro (iso-codes)" while the built-in name is "Euro", so the first
// lookup shows which source won. SIT has no built-in name and can only come from the file's
// historic entries. One unusable name costs just that entry: the file still counts as read and
// problem stays empty.
TEST_F(IsoCodesNames, currentEntriesWinHistoricOnesFillInUnusableOnesAreSkipped) {
  std::string problem;
  const auto names = Load(testing_support::ReadFixture("feed/iso_4217-sample.xml"), &problem);
  EXPECT_EQ(problem, "");
  EXPECT_EQ(names.Find("EUR"), u"Euro (iso-codes)");
  EXPECT_EQ(names.Find("SIT"), u"Tolar");
  EXPECT_EQ(names.Find("XAU"), u"Gold");
  // The sample's yen name holds "]]>": the built-in name stands in.
  EXPECT_EQ(names.Find("JPY"), u"Yen");
  // An unknown code gives no name at all, neither an empty text nor the code itself.
  EXPECT_EQ(names.Find("QQQ"), std::nullopt);
}

using UnusableFile = feed_testing::RefusedText;

// Adds the parameter through WithParamInterface because IsoCodesNames is already a
// ::testing::Test; TestWithParam would bring in a second one.
class UnusableIsoCodes : public IsoCodesNames, public ::testing::WithParamInterface<UnusableFile> {};

// A file that cannot be used is no error that ends the run: the names returned are the built-in
// ones, and problem carries the reason.
TEST_P(UnusableIsoCodes, leaveTheBuiltInNamesAndSayWhy) {
  std::string problem;
  const auto names = Load(GetParam().text, &problem);
  EXPECT_NE(problem.find(GetParam().message), std::string::npos) << problem;
  EXPECT_EQ(names.Find("GBP"), u"Pound Sterling");
  EXPECT_EQ(names.Find("XAU"), u"Gold");
  // Withdrawn currencies are not built in.
  EXPECT_EQ(names.Find("SIT"), std::nullopt);
}

// The second and third files are well-formed XML, so parsing alone is not enough: the root element
// must be the right one, and it must hold at least one name.
INSTANTIATE_TEST_SUITE_P(
    Files, UnusableIsoCodes,
    ::testing::Values(UnusableFile{"malformed", "<iso_4217_entries><iso_4217_entry", "malformed XML"},
                      UnusableFile{"otherList", "<iso_3166_entries/>", "not an iso-codes currency list"},
                      UnusableFile{"noEntries", "<iso_4217_entries/>", "holds no currency names"}),
    testing_support::ParamName());

// A file that cannot be opened is treated like one that cannot be used, by a text in problem and
// not by an exception.
TEST(IsoCodesNamesMissing, leaveTheBuiltInNames) {
  std::string problem;
  const auto names = feed::CurrencyNames::FromIsoCodes("/nonexistent/iso_4217.xml", &problem);
  EXPECT_NE(problem.find("cannot open"), std::string::npos) << problem;
  EXPECT_EQ(names.Find("EUR"), u"Euro");
}

// The shipped list must not depend on whether iso-codes is installed.
TEST(BuiltInNames, agreeWithTheInstalledIsoCodes) {
  std::string problem;
  const auto installed = feed::CurrencyNames::FromIsoCodes(feed::kIsoCodesCurrencyFile, &problem);
  // Where iso-codes is not installed there is nothing to compare with. GTEST_SKIP returns from the
  // test, so the loops below do not run against the built-in names themselves.
  if (!problem.empty()) GTEST_SKIP() << problem;
  for (const char* file : {"eurofxref-2026-01-12.xml", "eurofxref-2026-05-28.xml", "eurofxref-2026-07-06.xml"}) {
    for (const feed::EuroRate& rate : feed::ReadReferenceRates(feed_testing::ReferenceRateFile(file), file).rates) {
      // The dollar is left out of this comparison; ReadBack checks its name in the finished list,
      // "United States Dollar".
      if (rate.code == "USD") continue;
      EXPECT_EQ(feed::BuiltInCurrencyName(rate.code), installed.Find(rate.code)) << rate.code;
    }
  }
  // Needs its own line because a reference file never lists the euro: ReadReferenceRates refuses
  // one that does.
  EXPECT_EQ(feed::BuiltInCurrencyName("EUR"), installed.Find("EUR"));
  // And so must the currencies in circulation that the currency API adds.
  const feed::CurrencyNames builtIn;
  const std::string snapshot = feed_testing::RepositoryFile("data/currency-api/usd-2026-09-29.min.json");
  for (const feed::DollarRate& rate : feed::ReadCurrencyApiRates(snapshot, "usd.json").rates) {
    // Both sides must agree on each code of the snapshot, including those that neither counts as
    // active. Names are compared only for active codes, since withdrawn currencies have no
    // built-in name.
    EXPECT_EQ(builtIn.IsActive(rate.code), installed.IsActive(rate.code)) << rate.code;
    if (installed.IsActive(rate.code)) {
      EXPECT_EQ(feed::BuiltInCurrencyName(rate.code), installed.Find(rate.code)) << rate.code;
    }
  }
}

// ---- the command line

struct ArgsCase {
  const char* name;
  std::vector<std::string> args;
  std::optional<std::string> input, output;  // expected when `problem` is empty
  bool help;
  // The exact message expected, or "" when the arguments must be accepted.
  const char* problem;
  // This and the next field come last and have defaults, so cases that use neither can end at
  // problem. A case that sets also has to write out version first.
  bool version = false;
  std::optional<std::string> also = std::nullopt;
};

void PrintTo(const ArgsCase& c, std::ostream* os) { *os << c.name; }

class CommandLine : public ::testing::TestWithParam<ArgsCase> {};

TEST_P(CommandLine, readsInputAndOutput) {
  const ArgsCase& c = GetParam();
  std::string problem;
  const auto line = feed::ParseCommandLine(c.args, &problem);
  // When a problem is expected the other fields of the case are not compared, and the early return
  // keeps the empty result from being dereferenced.
  if (*c.problem != '\0') {
    EXPECT_FALSE(line.has_value());
    EXPECT_EQ(problem, c.problem);
    return;
  }
  ASSERT_TRUE(line.has_value()) << problem;
  EXPECT_EQ(line->input, c.input);
  EXPECT_EQ(line->output, c.output);
  EXPECT_EQ(line->help, c.help);
  EXPECT_EQ(line->version, c.version);
  EXPECT_EQ(line->also, c.also);
}

// "-" leaves input empty, just as giving no argument does, yet it counts as an INPUT, so "-"
// followed by "b.xml" is one too many. The parser therefore cannot tell from input alone whether
// it has seen one. After "--" even "-o" is a file name. Both -o and --also accept their value
// joined or as the next argument, and giving either twice is refused, so the last one does not
// silently win.
INSTANTIATE_TEST_SUITE_P(
    Args, CommandLine,
    ::testing::Values(
        ArgsCase{"nothing", {}, std::nullopt, std::nullopt, false, ""},
        ArgsCase{"inputAndOutput", {"in.xml", "-o", "out.xml"}, "in.xml", "out.xml", false, ""},
        ArgsCase{"outputFirst", {"-o", "out.xml", "in.xml"}, "in.xml", "out.xml", false, ""},
        ArgsCase{"joinedOutput", {"-oout.xml"}, std::nullopt, "out.xml", false, ""},
        ArgsCase{"longOutput", {"--output=out.xml", "-"}, std::nullopt, "out.xml", false, ""},
        ArgsCase{"dashIsStandardInput", {"-"}, std::nullopt, std::nullopt, false, ""},
        ArgsCase{"inputAfterDoubleDash", {"--", "-o"}, "-o", std::nullopt, false, ""},
        ArgsCase{"help", {"--help"}, std::nullopt, std::nullopt, true, ""},
        ArgsCase{"version", {"--version"}, std::nullopt, std::nullopt, false, "", true},
        ArgsCase{"outputWithoutName", {"in.xml", "-o"}, std::nullopt, std::nullopt, false, "-o needs a file name"},
        ArgsCase{"outputTwice", {"-o", "a", "-o", "b"}, std::nullopt, std::nullopt, false, "-o given twice"},
        ArgsCase{"twoInputs", {"a.xml", "b.xml"}, std::nullopt, std::nullopt, false, "more than one INPUT"},
        ArgsCase{"dashAndInput", {"-", "b.xml"}, std::nullopt, std::nullopt, false, "more than one INPUT"},
        ArgsCase{"unknownOption", {"-x"}, std::nullopt, std::nullopt, false, "unknown option -x"},
        ArgsCase{"alsoTheDollarRates",
                 {"in.xml", "--also", "usd.json", "-o", "out"},
                 "in.xml",
                 "out",
                 false,
                 "",
                 false,
                 "usd.json"},
        ArgsCase{"joinedAlso", {"--also=usd.json"}, std::nullopt, std::nullopt, false, "", false, "usd.json"},
        ArgsCase{"alsoWithoutName", {"--also"}, std::nullopt, std::nullopt, false, "--also needs a file name"},
        ArgsCase{"alsoTwice", {"--also=a", "--also", "b"}, std::nullopt, std::nullopt, false, "--also given twice"}),
    testing_support::ParamName());

}  // namespace
