// SPDX-License-Identifier: GPL-3.0-or-later
// The built tarvelo-feed as a process: exit codes, its two output streams and
// the all-or-nothing output file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "FeedProcess.h"
#include "RateFileText.h"
#include "data/CurrencyListFile.h"
#include "data/CurrencyTable.h"
#include "data/ServicesScope.h"
#include "platform/text/CodePage.h"
#include "support/ParamName.h"
#include "support/TempDir.h"

namespace {

using feed_testing::DailyRateFile;
using feed_testing::FeedRun;
using feed_testing::RunFeed;
namespace fs = std::filesystem;

// Runs the built tool as a child process through RunFeed and judges it from outside, by its exit
// code, its captured streams and the files it leaves. The fixture gives the tool a temporary
// folder to run in, with a subfolder out/ for the list. The sorted listings made here are compared
// whole, so a stray temporary file fails a test. The captured streams lie beside the temporary
// folder and so stay out of the listings. The last two tests tie the shipped default list to the
// newest rate files in the repository.
std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// GoogleTest builds a new fixture for each test, so no test sees another's files. SetUp creates
// out/ but not the list in it; a test that needs an old list writes one first.
class FeedTool : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directory(Out()); }
  std::string Out() const { return dir.File("out"); }
  std::string OutFile() const { return Out() + "/xml.aspx"; }
  testing_support::TempDir dir;
};

// ---- inputs that give no list

using BadInput = feed_testing::RefusedText;

class BadInputs : public FeedTool, public ::testing::WithParamInterface<BadInput> {};

// Each bad input is run twice, once with -o and once to standard output, because neither way may
// give part of a list.
TEST_P(BadInputs, giveAMessageAFailureAndNoOutput) {
  const std::string input = dir.Write("rates.xml", GetParam().text);
  const std::string expected = std::string("tarvelo-feed: ") + input + ": ";

  const FeedRun toFile = RunFeed(dir.path(), {input, "-o", OutFile()});
  EXPECT_EQ(toFile.exitCode, 1);
  // A reverse search that starts at position 0 can match only there, so this checks that the
  // message begins with the tool's name and the input path as it was given.
  EXPECT_EQ(toFile.err.rfind(expected, 0), 0U) << toFile.err;
  EXPECT_NE(toFile.err.find(GetParam().message), std::string::npos) << toFile.err;
  EXPECT_EQ(toFile.out, "");
  EXPECT_EQ(FolderEntries(Out()), std::vector<std::string>{});

  const FeedRun toStdout = RunFeed(dir.path(), {input});
  EXPECT_EQ(toStdout.exitCode, 1);
  EXPECT_EQ(toStdout.out, "");
  // Equal text also carries the prefix and message checks over to the second run.
  EXPECT_EQ(toStdout.err, toFile.err);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BadInputs,
    ::testing::Values(
        BadInput{"malformedXml", testing_support::ReadFixture("feed/truncated.xml"), "malformed XML at line"},
        BadInput{"noDollar", DailyRateFile("2026-07-06", {{"JPY", "185.31"}, {"GBP", "0.85538"}}),
                 "no US dollar (USD) rate"},
        BadInput{"zeroRate", DailyRateFile("2026-07-06", {{"USD", "1.1415"}, {"JPY", "0"}}),
                 "line 7: the rate \"0\" of JPY is not positive"},
        BadInput{"negativeRate", DailyRateFile("2026-07-06", {{"USD", "1.1415"}, {"GBP", "-0.85"}}),
                 "the rate \"-0.85\" of GBP is not positive"},
        BadInput{"nonNumericRate", DailyRateFile("2026-07-06", {{"USD", "1,1415"}}), "is not a number"},
        BadInput{"emptyInput", "", "the input is empty"},
        BadInput{"noDate", "<Envelope><Cube><Cube currency=\"USD\" rate=\"1.1\"/></Cube></Envelope>", "no date"},
        BadInput{"entityExpansion", testing_support::ReadFixture("feed/entity-expansion.xml"), "entity"}),
    testing_support::ParamName());

// ---- what the command line names

struct BadCommand {
  const char* name;
  std::vector<std::string> args;  // run in the test folder, which holds good.xml and out/
  // 2 in the rows where the command line itself is wrong, 1 where it is well formed but names
  // something that cannot be used.
  int exitCode;
  const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadCommand; without it a failure would print the row as raw bytes.
void PrintTo(const BadCommand& c, std::ostream* os) { *os << c.name; }

class BadCommands : public FeedTool, public ::testing::WithParamInterface<BadCommand> {};

// The relative paths in the rows work because the child changes to the test folder before it
// starts the tool.
TEST_P(BadCommands, failWithAMessageAndLeaveNoFile) {
  dir.Write("good.xml", feed_testing::SmallRateFile());
  const FeedRun run = RunFeed(dir.path(), GetParam().args);
  EXPECT_EQ(run.exitCode, GetParam().exitCode);
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
  // This listing also shows that the tool did not create the folder "missing" for itself. The
  // extra parentheses keep the macro from splitting its arguments at the comma inside the braces.
  EXPECT_EQ(FolderEntries(dir.path()), (std::vector<std::string>{"good.xml", "out"}));
  EXPECT_EQ(FolderEntries(Out()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Commands, BadCommands,
    ::testing::Values(
        BadCommand{"missingInput", {"absent.xml", "-o", "out/xml.aspx"}, 1, "absent.xml: cannot open: No such file"},
        BadCommand{"inputIsAFolder", {"out", "-o", "out/xml.aspx"}, 1, "out: is a folder"},
        BadCommand{"outputFolderMissing",
                   {"good.xml", "-o", "missing/xml.aspx"},
                   1,
                   "missing/xml.aspx: cannot create a file in missing"},
        BadCommand{"outputIsAFolder", {"good.xml", "-o", "out"}, 1, "out: exists and is not a regular file"},
        BadCommand{"outputNamesAFolder", {"good.xml", "-o", "out/"}, 1, "names no file"},
        BadCommand{"twoInputs",
                   {"good.xml", "good.xml"},
                   2,
                   "more than one INPUT\nusage: tarvelo-feed [INPUT] [--also USD_JSON] [-o OUTPUT]"},
        BadCommand{"unknownOption", {"--verbose", "good.xml"}, 2, "unknown option --verbose"}),
    testing_support::ParamName());

// Asked for, they are the output: standard output, nothing on standard error.
TEST_F(FeedTool, helpAndVersionGoToStandardOutput) {
  const struct {
    const char* option;
    // Only the beginning is compared, so the help may go on after its usage line.
    std::string outStart;
  } cases[] = {{"--help", "usage: tarvelo-feed [INPUT] [--also USD_JSON] [-o OUTPUT]\n"},
               {"-h", "usage: tarvelo-feed [INPUT] [--also USD_JSON] [-o OUTPUT]\n"},
               {"--version", "tarvelo-feed 0.7.4\n"}};
  for (const auto& c : cases) {
    const FeedRun run = RunFeed(dir.path(), {c.option});
    EXPECT_EQ(run.exitCode, 0) << c.option;
    EXPECT_EQ(run.out.rfind(c.outStart, 0), 0U) << c.option << ": " << run.out;
    EXPECT_EQ(run.err, "") << c.option;
  }
  // The loop would accept further text after the version; this demands that the line is the whole
  // output.
  EXPECT_EQ(RunFeed(dir.path(), {"--version"}).out, "tarvelo-feed 0.7.4\n");
}

// ---- the output file

TEST_F(FeedTool, standardInputToStandardOutputGivesTheSameListAsFiles) {
  const std::string input = dir.Write("rates.xml", feed_testing::SmallRateFile());
  // With neither INPUT nor -o the tool reads standard input and writes standard output. The last
  // braces fill the first member of FeedRunOptions, standardInput.
  const FeedRun piped = RunFeed(dir.path(), {}, {input});
  const FeedRun filed = RunFeed(dir.path(), {input, "-o", OutFile()});
  EXPECT_EQ(piped.exitCode, 0);
  EXPECT_EQ(filed.exitCode, 0);
  EXPECT_EQ(piped.err, "");
  EXPECT_EQ(filed.out, "");
  // The list counts per dollar while the source counts per euro: 185.31 yen / 1.1415 dollars =
  // 162.339 to six digits.
  EXPECT_NE(piped.out.find("<rate>162.339</rate>"), std::string::npos) << piped.out;
  EXPECT_EQ(dir.Read("out/xml.aspx"), piped.out);
}

// A server running as another user needs the read bit for others. 0644 is what a file mode of 0666
// leaves under the umask 022 that StartChild sets, whatever umask the tests run with.
TEST_F(FeedTool, newListIsReadableByAWebServer) {
  const std::string input = dir.Write("rates.xml", feed_testing::SmallRateFile());
  ASSERT_EQ(RunFeed(dir.path(), {input, "-o", OutFile()}).exitCode, 0);
  struct stat status {};
  ASSERT_EQ(::stat(OutFile().c_str(), &status), 0);
  // The child runs with umask 022.
  EXPECT_EQ(status.st_mode & 0777, 0644U);
  EXPECT_EQ(FolderEntries(Out()), std::vector<std::string>{"xml.aspx"});
}

// The input has a yen rate but no dollar, so the run fails on its content before there is a list
// to put in place.
TEST_F(FeedTool, failedRunLeavesTheOldListAlone) {
  dir.Write("out/xml.aspx", "the old list");
  const std::string input = dir.Write("rates.xml", DailyRateFile("2026-07-06", {{"JPY", "185.31"}}));
  EXPECT_EQ(RunFeed(dir.path(), {input, "-o", OutFile()}).exitCode, 1);
  EXPECT_EQ(dir.Read("out/xml.aspx"), "the old list");
  EXPECT_EQ(FolderEntries(Out()), std::vector<std::string>{"xml.aspx"});
}

// RunFeed makes the child ignore SIGXFSZ, so the write that passes the limit returns EFBIG, whose
// text is "File too large", and the tool lives to clean up and report. The limit holds for the
// captured streams as well, since they are regular files: the error message must itself fit in 500
// bytes.
TEST_F(FeedTool, writeFailingHalfWayLeavesTheOldListAndNoTemporaryFile) {
  dir.Write("out/xml.aspx", "the old list");
  const std::string input = dir.Write("rates.xml", feed_testing::ReferenceRateFile("eurofxref-2026-07-06.xml"));
  // The whole list is some three kilobytes; the disk "fills" after 500 bytes.
  const FeedRun run = RunFeed(dir.path(), {input, "-o", OutFile()}, {.standardInput = "", .fileSizeLimit = 500});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find(OutFile() + ": cannot write: File too large"), std::string::npos) << run.err;
  EXPECT_EQ(dir.Read("out/xml.aspx"), "the old list");
  EXPECT_EQ(FolderEntries(Out()), std::vector<std::string>{"xml.aspx"});
}

// A FIFO with no reader blocks a plain open for writing, and RunFeed waits without a time limit,
// so a tool that opened the path before looking at its type would hang here instead of failing.
TEST_F(FeedTool, outputThatIsNoRegularFileIsNotReplaced) {
  const std::string input = dir.Write("rates.xml", feed_testing::SmallRateFile());
  ASSERT_EQ(::mkfifo(OutFile().c_str(), 0644), 0);
  const FeedRun run = RunFeed(dir.path(), {input, "-o", OutFile()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find(OutFile() + ": exists and is not a regular file"), std::string::npos) << run.err;
  EXPECT_TRUE(fs::is_fifo(OutFile()));
  EXPECT_EQ(FolderEntries(Out()), std::vector<std::string>{"xml.aspx"});
}

// Replacing the path itself would turn the link into a regular file and leave its target old. The
// listing at the end covers the target's folder, where a temporary file could also be left.
TEST_F(FeedTool, outputThroughASymbolicLinkReplacesItsTarget) {
  const std::string input = dir.Write("rates.xml", feed_testing::SmallRateFile());
  dir.Write("list.xml", "the old list");
  fs::create_symlink(dir.File("list.xml"), OutFile());
  ASSERT_EQ(RunFeed(dir.path(), {input, "-o", OutFile()}).exitCode, 0);
  EXPECT_TRUE(fs::is_symlink(OutFile()));
  EXPECT_NE(dir.Read("list.xml").find("<rate>162.339</rate>"), std::string::npos);
  EXPECT_EQ(FolderEntries(dir.path()), (std::vector<std::string>{"list.xml", "out", "rates.xml"}));
}

// An unknown code is worth a note on standard error but is no failure: the exit code stays 0 and
// the row is in the list.
TEST_F(FeedTool, unknownCodeIsKeptWithItsCodeAsItsName) {
  const std::string input = dir.Write("rates.xml", testing_support::ReadFixture("feed/unknown-code.xml"));
  const FeedRun run = RunFeed(dir.path(), {input, "-o", OutFile()});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.err.find("tarvelo-feed: note: no name known for QQQ; its code stands as its name"), std::string::npos)
      << run.err;

  const ServicesScope services;  // a fresh process reads the list
  // Reading the list back with the program's own parser fills g_currencyTable, which shows that
  // the converter can use the row. Codes, names and rates share one index, so position 2 is QQQ in
  // all three.
  ParseCurrencyList(platform::DecodeCodePage(dir.Read("out/xml.aspx")));
  EXPECT_EQ(g_currencyTable.codes(), (std::vector<std::u16string>{u"USD", u"EUR", u"QQQ", u"JPY"}));
  EXPECT_EQ(g_currencyTable.names()[2], u"QQQ");
  EXPECT_EQ(g_currencyTable.rates()[2], u"2.00000");
}

// ---- the shipped default list

TEST_F(FeedTool, shippedDefaultListIsTheOutputOnTheNewestRates) {
  // The comparison below is byte for byte, so a change to the tool's output format, or a switch to
  // newer rate files, needs the default list built again.
  const FeedRun run =
      RunFeed(dir.path(), {TARVELO_NEWEST_RATES, "--also", TARVELO_NEWEST_DOLLAR_RATES, "-o", OutFile()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(dir.Read("out/xml.aspx"), feed_testing::RepositoryFile("data/default.xml"))
      << "data/default.xml is out of date: run `cmake --build build --target default-list`";
}

TEST(DefaultListSource, isTheNewestFileOfEachSource) {
  for (const auto& [folder, named] :
       {std::pair{"reference-rates", TARVELO_NEWEST_RATES}, std::pair{"currency-api", TARVELO_NEWEST_DOLLAR_RATES}}) {
    // Every entry of the folder counts, so another file whose name sorts after the dated ones
    // would be taken for the newest.
    std::vector<std::string> files = FolderEntries(std::string(TARVELO_SOURCE_DIR) + "/data/" + folder);
    // The fatal form is needed because back() on an empty vector is undefined.
    ASSERT_FALSE(files.empty()) << folder;
    // The files are named by their date, so the newest sorts last.
    EXPECT_EQ(fs::path(named).filename().string(), files.back())
        << "name the newest file in tools/tarvelo-feed/CMakeLists.txt";
  }
}

}  // namespace
