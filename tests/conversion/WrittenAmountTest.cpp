// SPDX-License-Identifier: GPL-3.0-or-later
// Amounts as prices and invoices write them, read with and without the
// user's decimal comma; texts that are no such amount are left to the
// field's own clean-up.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "conversion/WrittenAmount.h"
#include "platform/text/Utf.h"
#include "support/ParamName.h"

namespace conversion_test {
namespace {

struct WrittenCase {
  const char* name;
  std::u16string text;
  // The clean amount where "," is not the decimal mark (C, en_US), and where
  // it is (de_DE, fr_FR); nothing: not a written amount.
  std::optional<std::u16string> pointLocale;
  std::optional<std::u16string> commaLocale;
  friend void PrintTo(const WrittenCase& c, std::ostream* os) { *os << c.name; }
};

const WrittenCase kWrittenCases[] = {
    // Currency signs and codes before or after the number, stuck to it or not.
    {"dollarsWithGrouping", u"$1,000", u"1000", u"1.000"},
    {"euroSignAndSpace", u"€ 99.90", u"99.90", u"99.90"},
    {"codeAfter", u"99.90 EUR", u"99.90", u"99.90"},
    {"codeBefore", u"USD 5", u"5", u"5"},
    {"codeStuckBefore", u"USD5", u"5", u"5"},
    {"codeStuckAfter", u"5EUR", u"5", u"5"},
    {"poundSign", u"£12.50", u"12.50", u"12.50"},
    {"signAfterGermanAmount", u"1.234,50 €", u"1234.50", u"1234.50"},
    {"signOnBothSides", u"US$ 7", u"7", u"7"},
    {"rupeeSign", u"₹1,00,000", u"100000", u"1.00000"},
    {"wordSetApart", u"Rs. 500", u"500", u"500"},
    {"wordAfter", u"5 zł", u"5", u"5"},
    {"pointBeforeTheDigits", u"$.50", u"0.50", u"0.50"},
    // Grouping: spaces of every width, apostrophes, and the mark that does
    // not come last where both stand.
    {"englishGrouping", u"1,234.50", u"1234.50", u"1234.50"},
    {"germanGrouping", u"1.234,50", u"1234.50", u"1234.50"},
    {"frenchGrouping", u"1 234,50", u"1234.50", u"1234.50"},
    {"noBreakSpace", u"1\u00A0234,50", u"1234.50", u"1234.50"},
    {"narrowNoBreakSpace", u"1\u202F234\u202F567,8 €", u"1234567.8", u"1234567.8"},
    {"swissGrouping", u"1'234.50", u"1234.50", u"1234.50"},
    {"typographicApostrophe", u"CHF 1’234.50", u"1234.50", u"1234.50"},
    {"millions", u"1,234,567.89", u"1234567.89", u"1234567.89"},
    {"spacesAndPoint", u"1 234.5", u"1234.5", u"1234.5"},
    // Not written amounts: the field's own rules hold, as they always did.
    {"plainNumber", u"12", std::nullopt, std::nullopt},
    {"plainDecimals", u"1.5", std::nullopt, std::nullopt},
    {"commaAlone", u"1,5", std::nullopt, std::nullopt},
    {"letterInFront", u"a1", std::nullopt, std::nullopt},
    {"letterInside", u"5x5", std::nullopt, std::nullopt},
    {"exponent", u"1e3", std::nullopt, std::nullopt},
    {"letterAfter", u"12a", std::nullopt, std::nullopt},
    {"spacesAround", u" 5 ", std::nullopt, std::nullopt},
    {"minusSign", u"-5", std::nullopt, std::nullopt},
    {"signWithMinus", u"-$5", std::nullopt, std::nullopt},
    {"threePoints", u"1.2.3", std::nullopt, std::nullopt},
    {"separatorTypedLast", u"1.5,", std::nullopt, std::nullopt},
    {"signWithoutNumber", u"$", std::nullopt, std::nullopt},
    {"lineBreakInside", u"1\n2", std::nullopt, std::nullopt},
    {"calculation", u"2*50", std::nullopt, std::nullopt},
};

class WrittenAmount : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(WrittenAmount, readsTheNumberAndItsSeparators) {
  const WrittenCase& c = GetParam();
  EXPECT_EQ(ReadWrittenAmount(c.text, false), c.pointLocale) << platform::ToUtf8(c.text);
  EXPECT_EQ(ReadWrittenAmount(c.text, true), c.commaLocale) << platform::ToUtf8(c.text);
}

INSTANTIATE_TEST_SUITE_P(Texts, WrittenAmount, ::testing::ValuesIn(kWrittenCases), testing_support::ParamName());

}  // namespace
}  // namespace conversion_test
