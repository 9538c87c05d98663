// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/AppGlobals.h"
#include "data/CurrencyListFile.h"
#include "data/CurrencyTable.h"
#include "data/ServicesScope.h"
#include "platform/text/CodePage.h"
#include "support/FileOpens.h"
#include "support/ParamName.h"
#include "support/TempDir.h"

namespace {

using testing_support::TempDir;

// Writes small list files into a temporary folder, loads them and checks what the rest of the
// program then sees. default.xml is loaded before currency.xml, and the results land in two
// globals: g_currencyTable gets the rows, g_appGlobals the data folder and the file's version.
// Separate groups check the rows, the header's date and version, the date of a single record, and
// the shown list as a whole. Opens are counted where a loaded list must be answered from memory.
// Files have to be written before the load, since later changes stay unseen until the next one.
std::string List(const std::string& date, const std::string& version, const std::string& code) {
  // The code serves in the name too, so List("d", "0.7.4", "DEF") holds one record: code DEF, name
  // "DEF name", rate 2.
  return "<date>" + date + "</date>\n<version>" + version + "</version>\n<currency>\n<code><![CDATA[" + code +
         "]]></code>\n<name><![CDATA[" + code + " name]]></name>\n<rate>2</rate>\n</currency>\n</list>\n";
}

// Gives each test its own folder; nothing is loaded until the test calls Load or one of the
// functions under test.
class ListFiles : public ::testing::Test {
 protected:
  // Has to come before any load or header read, as both look for the two lists in dataFolder.
  void SetUp() override { g_appGlobals.dataFolder = dir.devicePath(); }
  void Load() {
    // The default goes first so that an accepted current list replaces its rows; the other way
    // round, the default would win whenever both exist.
    LoadDefaultFile();
    LoadCurrentFile();
  }
  std::vector<std::u16string> Codes() const { return g_currencyTable.codes(); }

  // Declared ahead of dir, so it is built first and destroyed after the folder object.
  ServicesScope services;
  TempDir dir;
};

// The files of one case and the codes expected in the table, in row order. A missing optional
// means no file at all, while an empty string writes an empty file; the cases tell the two apart.
struct FilesPresent {
  const char* name;
  std::optional<std::string> defaultList, currentList;
  std::vector<std::u16string> codes;
};

// GoogleTest finds this by the argument's type and prints the case name on a failure instead of
// the raw bytes of the struct.
void PrintTo(const FilesPresent& c, std::ostream* os) { *os << c.name; }

class LoadOrder : public ListFiles, public ::testing::WithParamInterface<FilesPresent> {};

TEST_P(LoadOrder, tableFollowsTheFilesPresent) {
  const FilesPresent& c = GetParam();
  if (c.defaultList) dir.Write("default.xml", *c.defaultList);
  if (c.currentList) dir.Write("currency.xml", *c.currentList);
  Load();
  EXPECT_EQ(Codes(), c.codes);
}

// Has a date but no currency record, so a load refuses it and keeps the table, while its header
// can still be read.
const std::string kNoRecords = "<date>x</date>\n</list>\n";
// Holds one complete record whose rate of 0 is not accepted. The text still counts as a list, so
// it empties the table down to the base row.
const std::string kUnacceptable =
    "<date>x</date>\n<currency>\n<code><![CDATA[BAD]]></code>\n<name><![CDATA[Bad]]></name>\n<rate>0</rate>\n</"
    "currency>\n";

// USD leads each filled table though none of these texts has a USD record: a load puts the base
// row in itself. With neither file there is no load to do so, and the table stays empty. The
// explicit lengths 8 and 1 are needed because a std::string built from a literal alone stops at
// its first zero byte. In the code page case, bytes 0x80 and 0xE9 must come out as U+20AC and
// U+00E9.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadOrder,
    ::testing::Values(
        FilesPresent{"neither", std::nullopt, std::nullopt, {}},
        FilesPresent{"defaultOnly", List("d", "0.7.4", "DEF"), std::nullopt, {u"USD", u"DEF"}},
        FilesPresent{"currentOnly", std::nullopt, List("c", "0.7.4", "CUR"), {u"USD", u"CUR"}},
        FilesPresent{"bothCurrentWins", List("d", "0.7.4", "DEF"), List("c", "0.7.4", "CUR"), {u"USD", u"CUR"}},
        FilesPresent{"currentWithoutAcceptedRecordStillReplaces", List("d", "0.7.4", "DEF"), kUnacceptable, {u"USD"}},
        FilesPresent{"currentFailingTheTagTestKeepsDefault", List("d", "0.7.4", "DEF"), kNoRecords, {u"USD", u"DEF"}},
        FilesPresent{"currentEmptyKeepsDefault", List("d", "0.7.4", "DEF"), "", {u"USD", u"DEF"}},
        FilesPresent{"currentSixteenBitKeepsDefault",
                     List("d", "0.7.4", "DEF"),
                     std::string("<\0c\0u\0r\0", 8) + List("c", "0.7.4", "CUR"),
                     {u"USD", u"DEF"}},
        FilesPresent{
            "bytesDecodeFromTheCodePage", std::nullopt, List("c", "0.7.4", "\x80\xE9Z"), {u"USD", u"\u20AC\u00E9Z"}},
        FilesPresent{"zeroByteEndsTheText",
                     std::nullopt,
                     List("c", "0.7.4", "ONE") + std::string("\0", 1) + List("c", "0.7.4", "TWO"),
                     {u"USD", u"ONE"}}),
    testing_support::ParamName());

TEST_F(ListFiles, unreadableCurrentListLeavesTheDefaultTable) {
  dir.Write("default.xml", List("d", "0.7.4", "DEF"));
  // A folder of that name exists but never opens as a file.
  ASSERT_EQ(::mkdir(dir.File("currency.xml").c_str(), 0755), 0);
  Load();
  EXPECT_EQ(Codes(), (std::vector<std::u16string>{u"USD", u"DEF"}));
  // Shows that the name does exist, so the default rows were kept because of a failed open and not
  // because of a missing file.
  EXPECT_TRUE(FileExists(dir.devicePath() + u"\\currency.xml"));
}

// Compares both files byte for byte after a load and a header read. The current list is plain
// garbage here, which must not tempt a load into replacing it.
TEST_F(ListFiles, loadingNeverWritesTheFiles) {
  const std::string def = List("d", "0.7.4", "DEF");
  dir.Write("default.xml", def);
  dir.Write("currency.xml", "garbage");
  Load();
  ReadFileHeader();
  EXPECT_EQ(dir.Read("default.xml"), def);
  EXPECT_EQ(dir.Read("currency.xml"), "garbage");
}

// The files of one case with the date ReadFileHeader returns and the version it leaves in
// g_appGlobals.
struct HeaderCase {
  const char* name;
  std::optional<std::string> defaultList, currentList;
  std::u16string date, version;
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class HeaderReader : public ListFiles, public ::testing::WithParamInterface<HeaderCase> {};

// Load is not called, so the header has to come straight from the files.
TEST_P(HeaderReader, givesDateAndVersion) {
  const HeaderCase& c = GetParam();
  if (c.defaultList) dir.Write("default.xml", *c.defaultList);
  if (c.currentList) dir.Write("currency.xml", *c.currentList);
  // A marker: if it is still there afterwards, the header had no version or an empty one, and the
  // previous value was kept.
  g_appGlobals.fileVersion = u"prev";
  EXPECT_EQ(ReadFileHeader(), c.date);
  EXPECT_EQ(g_appGlobals.fileVersion, c.version);
}

// An element runs from the first opening tag to the first closing tag. In "</date>x<date>y</date>"
// the first closing tag is at 0 and the opening one at 8, so the date is empty although a whole
// element follows. Spaces inside the element are kept, as " a " shows.
INSTANTIATE_TEST_SUITE_P(
    Headers, HeaderReader,
    ::testing::Values(
        HeaderCase{"neitherFile", std::nullopt, std::nullopt, u"", u"prev"},
        HeaderCase{"currentFirst", List("d", "0.1", "DEF"), List("6 July 2026", "0.8", "CUR"), u"6 July 2026", u"0.8"},
        HeaderCase{"defaultWhenNoCurrent", List("d", "0.1", "DEF"), std::nullopt, u"d", u"0.1"},
        HeaderCase{"currentEvenWhenItsRecordsFail", List("d", "0.1", "DEF"), "<date>c</date><version>0.9</version>",
                   u"c", u"0.9"},
        HeaderCase{"emptyVersionKeepsThePrevious", std::nullopt, "<date>c</date><version></version>", u"c", u"prev"},
        HeaderCase{"noDateGivesEmptyText", std::nullopt, "<version>1.0</version>", u"", u"1.0"},
        HeaderCase{"firstOccurrenceCounts", std::nullopt, "<date> a </date><date>b</date>", u" a ", u"prev"},
        HeaderCase{"closingBeforeOpeningIsNoElement", std::nullopt, "</date><date>x", u"", u"prev"},
        HeaderCase{"dateRunsToTheFirstClosingTag", std::nullopt, "</date>x<date>y</date>", u"", u"prev"}),
    testing_support::ParamName());

// A record of `code` with its own date, or none when asOf is empty.
std::string Record(const std::string& code, const std::string& asOf, const std::string& rate = "2") {
  // An empty asOf leaves the tag out altogether instead of writing an empty one. A rate of "0"
  // makes a record that the load skips.
  return "<currency>\n<code><![CDATA[" + code + "]]></code>\n<name><![CDATA[" + code + " name]]></name>\n<rate>" +
         rate + "</rate>\n" + (asOf.empty() ? "" : "<asof>" + asOf + "</asof>\n") + "</currency>\n";
}

// The expected asOf is empty both for a code the list lacks and for a record without a date of its
// own.
struct RecordDateCase {
  const char* name;
  std::optional<std::string> defaultList, currentList;
  const char* code;
  std::u16string asOf;
};

void PrintTo(const RecordDateCase& c, std::ostream* os) { *os << c.name; }

class RecordDates : public ListFiles, public ::testing::WithParamInterface<RecordDateCase> {};

// The dates the last-update line names come from the list the header comes
// from, as its load found them.
TEST_P(RecordDates, comeFromTheShownListsFirstRecordOfTheCode) {
  const RecordDateCase& c = GetParam();
  if (c.defaultList) dir.Write("default.xml", *c.defaultList);
  if (c.currentList) dir.Write("currency.xml", *c.currentList);
  Load();
  EXPECT_EQ(ShownRecordDate(platform::Widen(c.code)), c.asOf);
}

const std::string kHead = "<date>2 May 2026</date>\n";

// The first accepted record of a code decides, even without a date: the second EUR's "1 May 2026"
// is not used in its place. A record of rate 0 is passed over, so there the second EUR does count.
// The dollar's date is that of the list's own USD record, though the base row holds the same code.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordDates,
    ::testing::Values(
        RecordDateCase{"ownDate", std::nullopt, kHead + Record("EUR", "1 May 2026"), "EUR", u"1 May 2026"},
        RecordDateCase{"noOwnDate", std::nullopt, kHead + Record("EUR", ""), "EUR", u""},
        RecordDateCase{"absentCode", std::nullopt, kHead + Record("EUR", "1 May 2026"), "JPY", u""},
        RecordDateCase{"firstRecordCounts", std::nullopt, kHead + Record("EUR", "") + Record("EUR", "1 May 2026"),
                       "EUR", u""},
        RecordDateCase{"skippedRecordDoesNotCount", std::nullopt,
                       kHead + Record("EUR", "29 April 2026", "0") + Record("EUR", "1 May 2026"), "EUR", u"1 May 2026"},
        RecordDateCase{"dollarsOwnRecord", std::nullopt, kHead + Record("USD", "1 May 2026"), "USD", u"1 May 2026"},
        RecordDateCase{"defaultWhenNoCurrent", kHead + Record("EUR", "30 April 2026"), std::nullopt, "EUR",
                       u"30 April 2026"},
        RecordDateCase{"currentReplacesDefault", kHead + Record("EUR", "30 April 2026"), kHead + Record("EUR", ""),
                       "EUR", u""},
        // Its header is shown, so its records are the ones asked, though the
        // table kept the default list's.
        RecordDateCase{"currentWithoutRecordsNamesNone", kHead + Record("EUR", "30 April 2026"), kNoRecords, "EUR",
                       u""}),
    testing_support::ParamName());

// A list that was loaded is read once: its header and dates stay those the
// load found until the next load, however often the line asks.
TEST_F(ListFiles, theLoadedListIsReadOnceForItsHeaderAndDates) {
  dir.Write("default.xml", List("d", "0.1", "DEF"));
  dir.Write("currency.xml", "<version>0.8</version>" + kHead + Record("EUR", "1 May 2026"));
  // Started before Load, so that the load's own open is counted. A total of 1 after three rounds
  // of questions then means that none of them went back to the file.
  testing_support::FileOpens opens(dir.path());
  Load();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ReadFileHeader(), u"2 May 2026");
    EXPECT_EQ(ShownRecordDate(u"EUR"), u"1 May 2026");
  }
  EXPECT_EQ(g_appGlobals.fileVersion, u"0.8");
  EXPECT_EQ(opens.Of("currency.xml"), 1);
  EXPECT_EQ(opens.Of("default.xml"), 1);

  // The next load, and only it, brings the file's new content.
  dir.Write("currency.xml", "<version>0.9</version><date>3 May 2026</date>\n" + Record("EUR", ""));
  EXPECT_EQ(ReadFileHeader(), u"2 May 2026");
  // Loading the current list alone is enough to renew header, version and record dates; the old "1
  // May 2026" must not outlive the record that had it.
  LoadCurrentFile();
  EXPECT_EQ(ReadFileHeader(), u"3 May 2026");
  EXPECT_EQ(ShownRecordDate(u"EUR"), u"");
  EXPECT_EQ(g_appGlobals.fileVersion, u"0.9");
}

// One set of files, an optional later parse, and how often ReadShownList may open the shown file.
struct ShownListCase {
  const char* name;
  std::optional<std::string> defaultList, currentList;
  std::optional<std::string> parsedSince;  // a text the table is built from after the load
  int reads;                               // of the shown file by ReadShownList
};

void PrintTo(const ShownListCase& c, std::ostream* os) { *os << c.name; }

class ShownLists : public ListFiles, public ::testing::WithParamInterface<ShownListCase> {};

// Turns entries into arrays of strings, which GoogleTest can compare and print without ListEntry
// having to support either.
std::vector<std::array<std::u16string, 4>> Fields(const std::vector<ListEntry>& entries) {
  std::vector<std::array<std::u16string, 4>> fields;
  for (const ListEntry& e : entries) fields.push_back({e.code, e.name, e.rate, e.asOf});
  return fields;
}

// The shown list's date and records, each with its own date, are the file's,
// taken from the table while the table is the one that file's load built.
TEST_P(ShownLists, areTheFilesRecordsReadOnlyWhenTheTableIsNotTheirs) {
  const ShownListCase& c = GetParam();
  if (c.defaultList) dir.Write("default.xml", *c.defaultList);
  if (c.currentList) dir.Write("currency.xml", *c.currentList);
  Load();
  // Replaces the rows the file's load built, so the table can no longer answer for the file and
  // ReadShownList has to open it again.
  if (c.parsedSince) ParseCurrencyList(platform::Widen(*c.parsedSince));
  // The current list is shown whenever it exists, even without records. With no list at all the
  // expected values come from parsing an empty text.
  const char* shownName = c.currentList ? "currency.xml" : "default.xml";
  const std::u16string file = c.currentList || c.defaultList ? platform::DecodeCodePage(dir.Read(shownName)) : u"";

  // Created after the load and after the test's own read of the file, so that just the opens made
  // by ReadShownList are counted.
  testing_support::FileOpens opens(dir.path());
  const ShownList shown = ReadShownList();

  EXPECT_EQ(opens.Of(shownName), c.reads);
  EXPECT_EQ(shown.date, ParseListHeader(file).date);
  EXPECT_EQ(Fields(shown.entries), Fields(ParseListEntries(file)));
}

// No open is needed while the table is the shown file's own. One is needed when the current list
// has no records, as the table then holds the default's rows, and when another text was parsed
// since.
INSTANTIATE_TEST_SUITE_P(
    Lists, ShownLists,
    ::testing::Values(ShownListCase{"everyRecordWithItsOwnDate", std::nullopt,
                                    kHead + Record("EUR", "1 May 2026") + Record("JPY", "") +
                                        Record("GBP", "28 April 2026", "0") + Record("EUR", "30 April 2026", "3") +
                                        Record("USD", "29 April 2026"),
                                    std::nullopt, 0},
                      ShownListCase{"theDefaultListWithoutACurrentOne", kHead + Record("CHF", "30 April 2026"),
                                    std::nullopt, std::nullopt, 0},
                      ShownListCase{"aCurrentListWithoutRecordsBesideTheDefaultsTable",
                                    kHead + Record("CHF", "30 April 2026"), kNoRecords, std::nullopt, 1},
                      ShownListCase{"aTableBuiltSinceFromAnotherText", std::nullopt,
                                    kHead + Record("EUR", "1 May 2026"), kHead + Record("JPY", "2 May 2026"), 1},
                      ShownListCase{"noListAtAll", std::nullopt, std::nullopt, std::nullopt, 0}),
    testing_support::ParamName());

TEST_F(ListFiles, fileVersionStartsAsTheProgramVersion) {
  EXPECT_EQ(g_appGlobals.fileVersion, u"0.7.4");
  EXPECT_EQ(g_appGlobals.programVersion, u"0.7.4");
  // A fresh AppGlobals is asked here, as the fixture has already changed the global one.
  EXPECT_EQ(AppGlobals().currencyFilePath, u"\\My Documents\\currency.xml");
  EXPECT_EQ(AppGlobals().registryKeyPath, u"Software\\Apps\\Orlenby Tarvelo");
}

TEST_F(ListFiles, shippedDefaultListLoads) {
  const std::string shipped = testing_support::ReadFixture("../../data/default.xml");
  // Copied into the temporary folder because the load looks in dataFolder, not beside the shipped
  // file.
  dir.Write("default.xml", shipped);
  Load();
  // Stops the test on a short table, before the lines below index into it. The base USD row is
  // part of the count.
  ASSERT_GE(Codes().size(), 30u);
  EXPECT_EQ(Codes()[0], u"USD");
  EXPECT_EQ(Codes()[1], u"EUR");
  EXPECT_FALSE(ReadFileHeader().empty());
}

}  // namespace
