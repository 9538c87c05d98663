// SPDX-License-Identifier: GPL-3.0-or-later
// tarvelo-set-location, the build's copy of what is installed, run from a
// folder of its own as a user runs it from a shell: what it makes and sets,
// what the next start makes of that, and the command lines it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "ProgramProcess.h"
#include "data/AppGlobals.h"
#include "data/ProcessData.h"
#include "data/ServicesScope.h"
#include "data/SettingsStore.h"
#include "platform/registry/RegistryTestSupport.h"
#include "platform/text/Utf.h"
#include "support/TempDir.h"

namespace {

using testing_support::EnvironmentWith;
using testing_support::FolderEntries;
using testing_support::ProgramRun;
using testing_support::TempDir;
namespace fs = std::filesystem;

// The tool with `args`, started in `folder`, its settings in `hive`. CDPATH
// names `decoy`, which holds a "rates" of its own: a shell's cd looks a
// relative name up there first.
ProgramRun RunIn(const std::string& folder, const std::vector<std::string>& args, const testing_support::TempHive& hive,
                 const TempDir& decoy) {
  std::vector<std::string> argv{"/bin/sh", "-c",   "cd -- \"$1\" && shift && exec \"$@\"",
                                "sh",      folder, TARVELO_SET_LOCATION};
  argv.insert(argv.end(), args.begin(), args.end());
  fs::create_directories(decoy.File("rates"));
  return testing_support::RunProgram(argv, EnvironmentWith({{"XDG_CONFIG_HOME", hive.configHome().path()},
                                                            {"CDPATH", decoy.path()}}));
}

class SetLocation : public ::testing::Test {
 protected:
  ProgramRun Run(const std::vector<std::string>& args) { return RunIn(here.path(), args, hive, decoy); }
  std::string Usage() { return Run({"--help"}).out; }

  testing_support::TempHive hive;
  TempDir here;  // the current folder
  TempDir decoy;
};

// The next start takes the folder as its data folder: the absolute path of
// what the command line named, whichever way it was written.
TEST_F(SetLocation, pointsTheProgramAtTheFolderItNames) {
  const std::string odd = "rates_ it's\"; DROP TABLE keys; -- \xc3\xbc-";  // quotes, SQL, a non-ASCII letter
  const std::string current = "<here>";
  const struct {
    const char* name;
    std::vector<std::string> args;  // <here> stands for the current folder
    std::string made;               // in the current folder
  } cases[] = {
      {"a plain folder", {current + "/rates"}, "rates"},
      {"a trailing separator", {current + "/rates/"}, "rates"},
      {"an odd name", {current + "/" + odd}, odd},
      {"a relative name", {"rates"}, "rates"},
      {"a relative path", {"./rates"}, "rates"},
      {"a lone dash, which is a name", {"-"}, "-"},
      {"a name like an option, after --", {"--", "--help"}, "--help"},
      {"a name after --", {"--", "rates"}, "rates"},
  };
  for (const auto& c : cases) {
    testing_support::TempHive caseHive;
    TempDir caseFolder;
    TempDir programFolder;
    ASSERT_EQ(testing_support::PutValue(u"Software\\Apps\\Orlenby Tarvelo", u"Amount",
                                        {REG_SZ, testing_support::Utf16Bytes(u"12.5", 260)}),
              ERROR_SUCCESS);
    std::vector<std::string> args = c.args;
    for (std::string& arg : args) {
      if (arg.rfind(current, 0) == 0) arg.replace(0, current.size(), caseFolder.path());
    }
    const auto run = RunIn(caseFolder.path(), args, caseHive, decoy);
    ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.err;
    EXPECT_EQ(run.out + run.err, "") << c.name << ": success is silent";
    EXPECT_EQ(FolderEntries(caseFolder.path()), std::set<std::string>{c.made}) << c.name << ": nothing else is made";
    const std::string expected = fs::canonical(caseFolder.File(c.made)).string();
    EXPECT_TRUE(fs::is_directory(expected)) << c.name;

    ResetProcessData();
    const ServicesScope installedProgram(
        platform::InstalledServices().With(&platform::PlatformServices::programPath, programFolder.File("tarvelo")));
    InitDataPaths();
    EXPECT_EQ(platform::ToUtf8(g_appGlobals.dataFolder), expected) << c.name;
    EXPECT_EQ(g_appGlobals.currencyFilePath, platform::FromUtf8(expected) + u"\\currency.xml") << c.name;
    EXPECT_EQ(g_appGlobals.settingValues[AppGlobals::Amount], u"12.5") << c.name << ": the other settings stay";
  }
}

TEST_F(SetLocation, answersHelpAndVersionAndMakesNothing) {
  const std::string usage = Usage();
  EXPECT_EQ(usage.substr(0, usage.find('\n') + 1), "usage: tarvelo-set-location [--] FOLDER\n");
  for (const char* option : {"\n      --help ", "\n      --version ", "\n      -- "}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
  const struct {
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      {{"--help"}, usage},
      {{"rates", "--help"}, usage},
      {{"--help", "--version"}, usage},
      {{"--version"}, "tarvelo-set-location " TARVELO_PROJECT_VERSION "\n"},
      {{"a", "b", "--version"}, "tarvelo-set-location " TARVELO_PROJECT_VERSION "\n"},
  };
  for (const auto& c : cases) {
    const auto run = Run(c.args);
    EXPECT_EQ(run.exitCode, 0) << c.args.front();
    EXPECT_EQ(run.out, c.out) << c.args.front();
    EXPECT_EQ(run.err, "") << c.args.front();
  }
  EXPECT_EQ(FolderEntries(here.path()), std::set<std::string>{});
  EXPECT_FALSE(fs::exists(hive.File()));
}

// A wrong command line gets the reason and the usage, and changes nothing:
// no folder, no setting.
TEST_F(SetLocation, refusesWhatItCannotUse) {
  const std::string usage = Usage();
  TempDir elsewhere;
  const std::string aFile = elsewhere.Write("a-file", "x");
  const struct {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    std::string problem;  // the line before the usage; none for a folder that cannot be used
  } cases[] = {
      {"no folder", {}, 2, "no FOLDER given"},
      {"only the end of the options", {"--"}, 2, "no FOLDER given"},
      {"an empty name", {""}, 2, "FOLDER is empty"},
      {"two folders", {"a", "b"}, 2, "more than one FOLDER"},
      {"two folders after --", {"--", "a", "b"}, 2, "more than one FOLDER"},
      {"an unknown option", {"--colour"}, 2, "unknown option '--colour'"},
      {"a short option", {"-h"}, 2, "unknown option '-h'"},
      {"an option after the folder", {"rates", "-p"}, 2, "unknown option '-p'"},
      {"an unknown option beside --help", {"--help", "--colour"}, 2, "unknown option '--colour'"},
      {"a file", {aFile}, 1, ""},
  };
  for (const auto& c : cases) {
    const auto run = Run(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.name;
    EXPECT_EQ(run.out, "") << c.name;
    if (c.problem.empty()) {
      EXPECT_NE(run.err, "") << c.name;
    } else {
      EXPECT_EQ(run.err, "tarvelo-set-location: " + c.problem + "\n" + usage) << c.name;
    }
    EXPECT_EQ(FolderEntries(here.path()), std::set<std::string>{}) << c.name;
    EXPECT_FALSE(fs::exists(hive.File())) << c.name;
  }
}

}  // namespace
