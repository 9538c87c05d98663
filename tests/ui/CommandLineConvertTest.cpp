// SPDX-License-Identifier: GPL-3.0-or-later
// "tarvelo --convert" run as a process, as a shell or a script runs it: no
// display, a list in the data folder, the settings in a hive of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ProgramProcess.h"
#include "platform/registry/RegistryTestSupport.h"
#include "support/TempDir.h"

namespace {

using testing_support::EnvironmentWith;
using testing_support::ProgramRun;
using testing_support::TempDir;
namespace fs = std::filesystem;

// 1.25 dollars to the euro; the franc's rate is of an older day. Sorted as
// the lists show them: CHF 0, EUR 1, GBP 2, JPY 3, USD 4.
constexpr char kList[] =
    "<date>1 May 2026</date>\n"
    "<currency>\n<code><![CDATA[EUR]]></code>\n<name><![CDATA[Euro]]></name>\n<rate>0.8</rate>\n</currency>\n"
    "<currency>\n<code><![CDATA[JPY]]></code>\n<name><![CDATA[Yen]]></name>\n<rate>150</rate>\n</currency>\n"
    "<currency>\n<code><![CDATA[GBP]]></code>\n<name><![CDATA[Pound]]></name>\n<rate>0.5</rate>\n</currency>\n"
    "<currency>\n<code><![CDATA[CHF]]></code>\n<name><![CDATA[Franc]]></name>\n<rate>0.9</rate>\n"
    "<asof>28 April 2026</asof>\n</currency>\n"
    "</list>\n";

// Makes the missing folders first, because a stream does not create them, and replaces a file that
// is already there. The stream is a temporary that closes at the end of its statement, so the text
// is written out before a program started afterwards reads it.
void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Each test gets a fresh fixture, and with it a data folder and a hive of its own. A list or
// setting that one test changes is therefore not seen by the next.
class ConvertCommand : public ::testing::Test {
 protected:
  ConvertCommand() { WriteFile(fs::path(data.path()) / "tarvelo" / "currency.xml", kList); }

  // The program with these arguments after "--convert", in the locale that
  // LANG names (LC_ALL and LC_NUMERIC as given).
  ProgramRun Convert(const std::vector<std::string>& arguments, const std::string& lang = "C.UTF-8",
                     std::optional<std::string> numeric = std::nullopt,
                     const std::string& program = TARVELO_EXECUTABLE) {
    // The program's path goes first, as argv[0], and the test's arguments follow "--convert" in
    // the order given, which the JSON test relies on.
    std::vector<std::string> argv{program, "--convert"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // LC_ALL gets no value because it would override both LC_NUMERIC and LANG, the two variables
    // the tests choose their number forms with. The two XDG folders lead the program to this
    // fixture's settings and list instead of the user's.
    return testing_support::RunProgram(argv, EnvironmentWith({{"DISPLAY", std::nullopt},
                                                              {"WAYLAND_DISPLAY", std::nullopt},
                                                              {"QT_QPA_PLATFORM", std::nullopt},
                                                              {"LC_ALL", std::nullopt},
                                                              {"LC_NUMERIC", numeric},
                                                              {"LANG", lang},
                                                              {"XDG_CONFIG_HOME", hive.configHome().path()},
                                                              {"XDG_DATA_HOME", data.path()}}));
  }

  // Settings that a test stores in this process reach the program through this hive's
  // configuration folder, which Convert passes on.
  testing_support::TempHive hive;
  TempDir data;
};

TEST_F(ConvertCommand, printsOneLinePerCurrencyAsTheWindowReadsAndWritesAmounts) {
  // The rates are units to the dollar, so an amount is divided by its own rate and multiplied by
  // the other: 100 EUR / 0.8 = 125 USD, and 125 * 150 = 18750 JPY. A plain amount keeps its digits
  // in the answer, as 99.90 does, while a calculation is replaced by its result: 2*50 is written
  // as 100. In the last row LC_NUMERIC=C outweighs the German LANG, for reading the amount as well
  // as for writing it.
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::string lang;
    std::optional<std::string> numeric;
    std::string out;
  } cases[] = {
      {"a pair", {"100", "eur", "usd"}, "C.UTF-8", {}, "100 EUR = 125 USD\n"},
      {"codes in any case", {"100", "Eur", "jPy", "GBP"}, "C.UTF-8", {}, "100 EUR = 18750 JPY\n100 EUR = 62.5 GBP\n"},
      {"six significant digits below 0.1", {"1", "jpy", "eur"}, "C.UTF-8", {}, "1 JPY = 0.00533333 EUR\n"},
      {"a pasted price", {"$1,000", "usd", "eur"}, "C.UTF-8", {}, "1000 USD = 800 EUR\n"},
      {"a price with its code", {"99.90 EUR", "eur", "usd"}, "C.UTF-8", {}, "99.90 EUR = 124.875 USD\n"},
      {"a calculation", {"2*50", "gbp", "usd"}, "C.UTF-8", {}, "100 GBP = 200 USD\n"},
      {"a share added", {"200+10%", "usd", "gbp"}, "C.UTF-8", {}, "220 USD = 110 GBP\n"},
      {"zero", {"0", "eur", "usd"}, "C.UTF-8", {}, "0 EUR = 0 USD\n"},
      {"German forms", {"1234,5", "eur", "usd"}, "de_DE.UTF-8", {}, "1.234,5 EUR = 1.543,125 USD\n"},
      {"German grouped input", {"1.234,5", "eur", "usd"}, "de_DE.UTF-8", {}, "1.234,5 EUR = 1.543,125 USD\n"},
      {"English forms", {"1234.5", "eur", "usd"}, "en_US.UTF-8", {}, "1,234.5 EUR = 1,543.125 USD\n"},
      {"plain numbers under LC_NUMERIC=C", {"1234.5", "eur", "usd"}, "de_DE.UTF-8", "C", "1234.5 EUR = 1543.125 USD\n"},
  };
  for (const auto& c : cases) {
    const ProgramRun run = Convert(c.arguments, c.lang, c.numeric);
    EXPECT_EQ(run.exitCode, 0) << c.name << ": " << run.err;
    EXPECT_EQ(run.out, c.out) << c.name;
    // Standard error has to stay empty on success, so that a script can take output there as a
    // sign of trouble.
    EXPECT_EQ(run.err, "") << c.name;
  }
}

TEST_F(ConvertCommand, convertsIntoTheUsersThreeCurrenciesWhenNoneIsNamed) {
  const std::u16string key = u"Software\\Apps\\Orlenby Tarvelo";
  // The assertion inside leaves only this lambda, not the test: a value that could not be stored
  // is reported, and the run below goes on without it.
  const auto put = [&](const std::u16string& name, const std::u16string& value) {
    ASSERT_EQ(testing_support::PutValue(key, name, {REG_SZ, testing_support::Utf16Bytes(value, 260)}), ERROR_SUCCESS);
  };
  // The settings hold places in the sorted list, not codes. With 1, 3 and 1, the second EUR adds
  // no line of its own. The amounts follow from 10 GBP / 0.5 = 20 USD: times 0.8 it is 16 EUR,
  // times 150 it is 3000 JPY.
  put(u"Currency1", u"1");  // EUR
  put(u"Currency2", u"3");  // JPY
  put(u"Currency3", u"1");  // EUR again: one answer
  const ProgramRun run = Convert({"10", "gbp"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "10 GBP = 16 EUR\n10 GBP = 3000 JPY\n");
}

TEST_F(ConvertCommand, writesOneJsonObjectWithEachRatesDate) {
  // "--json" is taken before the amount or among the currencies, and both orders have to give the
  // same bytes.
  for (const auto& arguments : {std::vector<std::string>{"--json", "2*50", "eur", "usd", "chf"},
                                std::vector<std::string>{"2*50", "eur", "--json", "usd", "chf"}}) {
    // The JSON keeps the engine's numbers whatever the locale writes.
    const ProgramRun run = Convert(arguments, "de_DE.UTF-8");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The franc carries the date of its own "asof", the dollar that of the whole list. 100 EUR are
    // 125 USD, and 125 * 0.9 = 112.5 CHF. The results keep the order of the arguments, and the
    // point stays under the German locale.
    EXPECT_EQ(run.out, R"({"amount":100,"from":"EUR","results":[{"code":"USD","date":"2026-05-01","value":125},)"
                       R"({"code":"CHF","date":"2026-04-28","value":112.5}]})"
                       "\n");
  }
}

TEST_F(ConvertCommand, refusesWhatItCannotConvertInOneLineWithItsStatus) {
  // Deep enough to exhaust the stack of a reader that calls itself once per bracket without a
  // limit. The program has to end with its ordinary message and status 2, not with a crash.
  const std::string hostile(20000, '(');
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    int exitCode;
    std::string err;
  } cases[] = {
      {"nothing to convert",
       {},
       2,
       "tarvelo: --convert needs an amount and the currency it is in: --convert AMOUNT FROM [TO...]\n"},
      {"no currency",
       {"100"},
       2,
       "tarvelo: --convert needs an amount and the currency it is in: --convert AMOUNT FROM [TO...]\n"},
      {"an unknown code", {"100", "eur", "xyz"}, 2, "tarvelo: unknown currency code 'xyz'\n"},
      {"an unknown source", {"100", "euro", "usd"}, 2, "tarvelo: unknown currency code 'euro'\n"},
      {"no number", {"abc", "eur", "usd"}, 2, "tarvelo: cannot read the amount 'abc'\n"},
      {"an incomplete calculation", {"(2*", "eur", "usd"}, 2, "tarvelo: cannot read the amount '(2*'\n"},
      {"a division by zero", {"1/0", "eur", "usd"}, 2, "tarvelo: cannot read the amount '1/0'\n"},
      {"a calculation nested too deep",
       {hostile + "1", "eur", "usd"},
       2,
       "tarvelo: cannot read the amount '" + hostile + "1'\n"},
  };
  // The fixture's good list is in place for these runs, so each refusal comes from the arguments.
  // Status 2 stands for them, where a missing list gives status 1.
  for (const auto& c : cases) {
    const ProgramRun run = Convert(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.name;
    // A refusal leaves standard output empty, so a script that captures it cannot mistake the
    // message for an answer.
    EXPECT_EQ(run.out, "") << c.name;
    EXPECT_EQ(run.err, c.err) << c.name;
  }
}

TEST_F(ConvertCommand, failsWithStatusOneWithoutAUsableList) {
  // The program alone in a folder: no default list beside it.
  TempDir lone;
  const fs::path program = fs::path(lone.path()) / "tarvelo";
  // The copy is what keeps the default list out of reach: the built program finds one beside
  // itself, as the last run of this test shows.
  fs::copy_file(TARVELO_EXECUTABLE, program);
  // An empty file, then one that breaks off inside its first record. Both replace the good list
  // the fixture wrote, and neither may yield rates.
  for (const char* stored : {"", "<date>1 May 2026</date>\n<currency>cut off"}) {
    WriteFile(fs::path(data.path()) / "tarvelo" / "currency.xml", stored);
    const ProgramRun run = Convert({"100", "eur", "usd"}, "C.UTF-8", std::nullopt, program.string());
    EXPECT_EQ(run.exitCode, 1) << stored;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tarvelo: no currency list to convert with; run tarvelo --update\n");
  }
  // With the default list beside it, a damaged current list leaves the default's rates.
  const ProgramRun withDefault = Convert({"1", "usd", "usd"});
  // The data folder still holds the broken-off list from the last round, so this answer can only
  // rest on the default one. Dollars into dollars give 1 whatever rates that list has, so the
  // check does not depend on its contents.
  EXPECT_EQ(withDefault.exitCode, 0) << withDefault.err;
  EXPECT_EQ(withDefault.out, "1 USD = 1 USD\n");
}

}  // namespace
