// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/UpdateDecisions.h"

#include <gtest/gtest.h>

#include "support/ParamName.h"

namespace {

// Checks, with tables of inputs and expected answers, which downloaded bodies count as a list,
// which lists from a host are refused and with what words, and when a file's version counts as
// newer; a last test covers the user agent string. Each table feeds one parameterised test, so a
// new case needs only a new row. Today's date and the running version are passed in as arguments,
// so no result hangs on the clock or the build.
struct ListCase {
  const char* name;
  std::string_view body;
  bool accepted;
};

class ListAcceptance : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListAcceptance, needsAClosingTagAfterTheFirstCharacter) {
  EXPECT_EQ(IsAcceptableList(GetParam().body), GetParam().accepted);
}

// The first closing tag decides: at index 0 the body is refused even when another tag follows, at
// index 1 it is accepted. The rest is not judged, so an HTML error page with the tag after it
// passes.
const ListCase kListCases[] = {
    {"empty", "", false},
    {"noClosingTag", "<currency></currency>", false},
    {"closingTagFirst", "</list>", false},
    {"closingTagFirstAndAgainLater", "</list><currency></currency></list>", false},
    {"closingTagAtIndexOne", "x</list>", true},
    {"anythingBeforeTheTag", "<html>Not Found</html></list>", true},
    {"partOfTheTagOnly", "<date></lis", false},
};
INSTANTIATE_TEST_SUITE_P(Table, ListAcceptance, ::testing::ValuesIn(kListCases), testing_support::ParamName());

struct HostListCase {
  const char* name;
  std::string_view body;
  const char* refusal;  // empty: kept
};

class HostLists : public ::testing::TestWithParam<HostListCase> {};

// Today is 25 December 2026.
TEST_P(HostLists, areKeptUnlessNoListOrDatedAfterTomorrow) {
  EXPECT_EQ(ListHostRefusal(GetParam().body, {2026, 12, 25}), GetParam().refusal);
}

// The limit is one day ahead: the 26th is kept, the 27th refused, and there is no limit on age.
// The refusal quotes the date as the list writes it. A missing closing tag refuses the list even
// when its date is today's.
const HostListCase kHostListCases[] = {
    {"today", "<date>25 December 2026</date></list>", ""},
    {"tomorrow", "<date>26 December 2026</date></list>", ""},
    {"theDayAfterTomorrow", "<date>27 December 2026</date></list>",
     "the list's date \"27 December 2026\" is after tomorrow"},
    {"farAhead", "<date>1 January 2099</date></list>", "the list's date \"1 January 2099\" is after tomorrow"},
    {"longAgo", "<date>14 March 2008</date></list>", ""},
    // The host's own words tell no day: the list is kept, as it always was.
    {"otherWords", "<date>2099-01-01</date></list>", ""},
    {"undated", "<version>0.7.4</version></list>", ""},
    {"noList", "<date>25 December 2026</date>", "no currency list (no \"</list>\" after its first character)"},
};
INSTANTIATE_TEST_SUITE_P(Table, HostLists, ::testing::ValuesIn(kHostListCases), testing_support::ParamName());

struct VersionCase {
  const char* name;
  std::u16string_view fileVersion;
  bool offered;
};

class VersionComparison : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionComparison, isTextualAgainstTheRunningVersion) {
  EXPECT_EQ(IsNewerVersion(GetParam().fileVersion, u"0.7.4"), GetParam().offered);
}

// Characters are compared, not numbers: "0.10" against "0.7.4" first differs at index 2, where '1'
// sorts below '7', so it is not offered. When one text is a prefix of the other, the longer one is
// newer.
const VersionCase kVersionCases[] = {
    {"same", u"0.7.4", false},
    {"minorAbove", u"0.8", true},
    {"twoDigitMinorSortsBelow", u"0.10", false},
    {"patchAbove", u"0.7.5", true},
    {"longerWithSamePrefix", u"0.7.4.1", true},
    {"prefixOfRunning", u"0.7", false},
    {"older", u"0.6.9", false},
    {"empty", u"", false},
    {"letterSortsAboveDigits", u"0.7.4b", true},
};
INSTANTIATE_TEST_SUITE_P(Table, VersionComparison, ::testing::ValuesIn(kVersionCases), testing_support::ParamName());

TEST(UserAgent, joinsProductPlatformVersionAndMachine) {
  EXPECT_EQ(FormatUserAgent(u"0.7.4", u"LENOVO 20XW"), u"Tarvelo;PPC;0.7.4; LENOVO 20XW");
  EXPECT_EQ(FormatUserAgent(u"0.7.4", u""), u"Tarvelo;PPC;0.7.4; ");
  // The explicit length of 10 keeps the NUL and "junk" inside the view; the result must still end
  // at the NUL.
  EXPECT_EQ(FormatUserAgent(u"0.7.4", std::u16string_view(u"Board\0junk", 10)), u"Tarvelo;PPC;0.7.4; Board");
}

}  // namespace
