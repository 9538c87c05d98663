// SPDX-License-Identifier: GPL-3.0-or-later
// The built program as a user starts it: without a display, with the
// start-up report, and installed with `cmake --install`.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QImage>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ProgramProcess.h"
#include "platform/module/ModuleCheck.h"
#include "support/TempDir.h"

namespace {

using testing_support::EnvironmentWith;
using testing_support::RunProgram;
namespace fs = std::filesystem;

// Copies the bytes unchanged, so installed and built files can be compared exactly. A file that
// cannot be opened reads as an empty string, not as an error.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// What the program sees on a desktop session that has no display at all.
// Its settings and its data folder lie in `home`.
std::vector<std::string> HeadlessEnvironment(const std::string& home,
                                             std::vector<std::pair<std::string, std::optional<std::string>>> more) {
  // An entry without a value removes the variable. Both display variables have to go, or the
  // session that runs the tests would lend the program its own display.
  more.push_back({"DISPLAY", std::nullopt});
  more.push_back({"WAYLAND_DISPLAY", std::nullopt});
  more.push_back({"XDG_CONFIG_HOME", home + "/config"});
  more.push_back({"XDG_DATA_HOME", home + "/data"});
  // The shipped list is old by the machine's clock: should the automatic
  // update start before the run ends, it finds a closed port on this machine.
  more.push_back({"TARVELO_UPDATE_HOST", "127.0.0.1:9"});
  return EnvironmentWith(more);
}

TEST(Program, withoutADisplayItSaysSoInOneLineAndFails) {
  // With no value the platform variable is removed, so the program has to choose by itself; the
  // other rows force a platform that needs a display. All three must end with the same message.
  const struct {
    const char* name;
    std::optional<std::string> platform;
  } cases[] = {{"no platform named", std::nullopt}, {"X11 named", "xcb"}, {"Wayland named", "wayland"}};
  testing_support::TempDir config;
  for (const auto& c : cases) {
    const auto run =
        RunProgram({TARVELO_EXECUTABLE}, HeadlessEnvironment(config.path(), {{"QT_QPA_PLATFORM", c.platform}}));
    EXPECT_EQ(run.exitCode, 1) << c.name;
    EXPECT_EQ(run.out, "") << c.name;
    EXPECT_EQ(run.err,
              "tarvelo: cannot open a display (set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM=offscreen)\n")
        << c.name;
  }
  // This is the folder that XDG_CONFIG_HOME names. It is looked at after all three runs, which
  // share it, so a save by any of them would show.
  EXPECT_FALSE(fs::exists(config.File("config"))) << "nothing was saved";
}

TEST(Program, answersItsOptionsWithoutADisplay) {
  testing_support::TempDir config;
  const auto environment = HeadlessEnvironment(config.path(), {{"QT_QPA_PLATFORM", std::nullopt}});
  const auto help = RunProgram({TARVELO_EXECUTABLE, "--help"}, environment);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.err, "");
  // The text that --help printed is kept as the model for the error cases below, which must repeat
  // it in full after their own line.
  const std::string& usage = help.out;
  // Takes the first line with its line break, so nothing may follow the closing bracket.
  EXPECT_EQ(usage.substr(0, usage.find('\n') + 1), "Usage: tarvelo [--help | --version]\n");
  for (const char* option : {"\n  --help ", "\n  --version "})
    EXPECT_NE(usage.find(option), std::string::npos) << option;

  // A refused argument gives exit code 2, with the reason and the usage on standard error and
  // nothing on standard output. An answered option gives 0 and leaves standard error empty.
  const struct {
    std::vector<std::string> arguments;
    int exitCode;
    std::string out, err;
  } cases[] = {
      {{"--version"}, 0, "tarvelo " TARVELO_PROJECT_VERSION "\n", ""},
      {{"--version", "--colour"}, 0, "tarvelo " TARVELO_PROJECT_VERSION "\n", ""},  // the first one decides
      {{"--colour"}, 2, "", "tarvelo: unknown option '--colour'\n" + usage},
      {{"-h"}, 2, "", "tarvelo: unknown option '-h'\n" + usage},
      {{"rates.xml"}, 2, "", "tarvelo: unexpected argument 'rates.xml'\n" + usage},
  };
  for (const auto& c : cases) {
    // argv[0] is both the file to run and the program's own name, so it goes in front of each
    // row's arguments.
    std::vector<std::string> argv = {TARVELO_EXECUTABLE};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    const auto run = RunProgram(argv, environment);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.front();
    EXPECT_EQ(run.out, c.out) << c.arguments.front();
    EXPECT_EQ(run.err, c.err) << c.arguments.front();
  }
  EXPECT_FALSE(fs::exists(config.File("tarvelo"))) << "nothing was saved";
}

TEST(Program, reportsOnceWhenItIsReadyForTheUser) {
  testing_support::TempDir config;
  // RunProgram sends SIGTERM once the marker appears, since the program would otherwise keep its
  // window open. The run therefore ends by the signal and no exit code is expected here.
  const auto run = RunProgram({TARVELO_EXECUTABLE},
                              HeadlessEnvironment(config.path(),
                                                  {{"QT_QPA_PLATFORM", "offscreen"}, {"TARVELO_REPORT_STARTUP", "1"}}),
                              "startup-ready\n");
  EXPECT_FALSE(run.boundReached);
  // Compares the whole output, collected until the program is gone, so a second report or any
  // other line would fail.
  EXPECT_EQ(run.out, "startup-ready\n");
}

// What only a command needs is loaded by that command, not on the way to the
// first window: libcurl with the HTTP client's module, libxml2 with the rate
// file readers' module, Qt Charts with the history window's, and libcrypto,
// which checks the modules, with the first module checked. The loader
// reports every library it maps until the window shows, also one unmapped
// again before then.
TEST(Program, startsWithoutLoadingWhatOnlyItsCommandsNeed) {
  testing_support::TempDir config;
  const auto run = RunProgram({TARVELO_EXECUTABLE},
                              HeadlessEnvironment(config.path(), {{"QT_QPA_PLATFORM", "offscreen"},
                                                                  {"TARVELO_REPORT_STARTUP", "1"},
                                                                  {"LD_DEBUG", "files"}}),
                              "startup-ready\n");
  EXPECT_EQ(run.out, "startup-ready\n");
  EXPECT_NE(run.err.find("libQt6Widgets"), std::string::npos) << "the loader reports what it loads";
  for (const char* library :
       {"libcurl", "tarvelo-http", "libxml2", "tarvelo-readers", "libQt6Charts", "tarvelo-history", "libcrypto"}) {
    EXPECT_EQ(run.err.find(library), std::string::npos) << library;
  }
}

// Each test gets a new prefix and an installation of its own, so no test sees files that another
// one changed.
class Installed : public ::testing::Test {
 protected:
  // Installs the build into a fresh prefix, as `cmake --install` does.
  void SetUp() override {
    // An empty list of changes passes this process's environment on as it is, because the install
    // step needs no headless setting.
    const auto run =
        RunProgram({TARVELO_CMAKE, "--install", TARVELO_BUILD_DIR, "--prefix", prefix.path()}, EnvironmentWith({}));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  }
  std::string At(const std::string& path) const { return prefix.path() + "/" + path; }

  testing_support::TempDir prefix;
};

TEST_F(Installed, theProgramAndItsListShareOneFolderThatTheLauncherLinksTo) {
  struct stat st {};
  ASSERT_EQ(::stat(At("lib/tarvelo/tarvelo").c_str(), &st), 0);
  EXPECT_NE(st.st_mode & S_IXUSR, 0u);
  EXPECT_EQ(ReadAll(At("lib/tarvelo/default.xml")), ReadAll(TARVELO_SOURCE_DIR "/data/default.xml"));
  // The modules exactly as built, in folders the loader accepts: the
  // program loads no other bytes.
  for (const std::string module : {"tarvelo-http.so", "tarvelo-history.so", "tarvelo-readers.so"}) {
    EXPECT_EQ(ReadAll(At("lib/tarvelo/modules/" + module)), ReadAll(TARVELO_BUILD_DIR "/bin/modules/" + module))
        << module;
    const auto installed = std::find_if(platform::BuiltModules().begin(), platform::BuiltModules().end(),
                                        [&](const platform::BuiltModule& built) { return built.fileName == module; });
    ASSERT_NE(installed, platform::BuiltModules().end()) << module;
    EXPECT_EQ(platform::ModuleRefusal(At("lib/tarvelo/modules/" + module), {&*installed, 1}, At("lib/tarvelo"),
                                      ::geteuid()),
              "")
        << module;
  }
  ASSERT_TRUE(fs::is_symlink(At("bin/tarvelo")));
  EXPECT_EQ(fs::canonical(At("bin/tarvelo")), fs::canonical(At("lib/tarvelo/tarvelo")));
  EXPECT_EQ(fs::read_symlink(At("bin/tarvelo")), fs::path("../lib/tarvelo/tarvelo")) << "a move of the prefix keeps it";
  ASSERT_EQ(::stat(At("bin/tarvelo-set-location").c_str(), &st), 0);
  EXPECT_NE(st.st_mode & S_IXUSR, 0u);
  EXPECT_EQ(RunProgram({At("bin/tarvelo-set-location"), "--version"}, EnvironmentWith({})).out,
            "tarvelo-set-location " TARVELO_PROJECT_VERSION "\n");
}

TEST_F(Installed, theDesktopFindsTheEntryTheIconsAndTheMetadata) {
  const std::string id = "net.example.tarvelo";
  const std::string entry = ReadAll(At("share/applications/" + id + ".desktop"));
  EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u);
  for (const std::string& line :
       {std::string("Type=Application"), std::string("Name=Tarvelo"), "Icon=" + id, std::string("Terminal=false")}) {
    EXPECT_NE(entry.find("\n" + line + "\n"), std::string::npos) << line;
  }
  EXPECT_NE(entry.find("\nExec=" + At("bin/tarvelo") + "\n"), std::string::npos) << entry;
  EXPECT_TRUE(fs::is_regular_file(At("share/icons/hicolor/scalable/apps/" + id + ".svg")));
  // Rendered from the drawing, with its transparent corners.
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    const std::string png =
        At("share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/" + id + ".png");
    const QImage image(QString::fromStdString(png));
    ASSERT_FALSE(image.isNull()) << png;
    EXPECT_EQ(image.size(), QSize(size, size)) << png;
    EXPECT_TRUE(image.hasAlphaChannel()) << png;
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << png;
    EXPECT_EQ(qAlpha(image.pixel(size / 3, size / 3)), 255) << png;
  }
  const std::string metainfo = ReadAll(At("share/metainfo/" + id + ".metainfo.xml"));
  EXPECT_NE(metainfo.find("<id>" + id + "</id>"), std::string::npos);
  EXPECT_NE(metainfo.find("<release version=\"0.7.4\" date=\""), std::string::npos);
  // A launcher and a software centre find the program by the words of the
  // user's language.
  for (const char* line : {"GenericName[de]=Währungsrechner", "Keywords[fr]=devise;", "Comment[ja]=3 つの通貨",
                           "Keywords[zh_CN]=货币;", "Keywords[ru]=валюта;", "GenericName[ko]=환율 계산기"}) {
    EXPECT_NE(entry.find(std::string("\n") + line), std::string::npos) << line;
  }
  for (const char* element :
       {"<summary xml:lang=\"uk\">", "<p xml:lang=\"nl\">Tarvelo is een", "<caption xml:lang=\"tr\">",
        "<keyword xml:lang=\"es\">divisa</keyword>", "<keyword xml:lang=\"ja\">通貨</keyword>"}) {
    EXPECT_NE(metainfo.find(element), std::string::npos) << element;
  }
}

TEST_F(Installed, theFeedToolTheManualsAndTheCopyrightComeAlong) {
  struct stat st {};
  ASSERT_EQ(::stat(At("bin/tarvelo-feed").c_str(), &st), 0);
  EXPECT_NE(st.st_mode & S_IXUSR, 0u);
  // Runs the installed copy, so the tool must work from the prefix and not just be there.
  EXPECT_EQ(RunProgram({At("bin/tarvelo-feed"), "--version"}, EnvironmentWith({})).out, "tarvelo-feed 0.7.4\n");
  for (const char* page : {"tarvelo.1.gz", "tarvelo-feed.1.gz", "tarvelo-set-location.1.gz"}) {
    const std::string bytes = ReadAll(At(std::string("share/man/man1/") + page));
    // A gzip file begins with these two bytes, so a page installed as plain text under the .gz
    // name would fail.
    EXPECT_EQ(bytes.substr(0, 2), "\x1f\x8b") << page << " is compressed";
  }
  EXPECT_NE(ReadAll(At("share/doc/tarvelo/copyright")).find("License: GPL-3.0-or-later"), std::string::npos);
}

// Started through the link, the program still finds its list: it starts
// without asking for a download.
TEST_F(Installed, theLauncherStartsTheProgramOnItsShippedList) {
  testing_support::TempDir config;
  // The settings lie in a folder apart from the prefix, so the list can only come from the
  // installation. It sits beside the real program in lib/tarvelo, not beside the link in bin, so
  // the program has to find its way from the link to that folder.
  const auto run = RunProgram({At("bin/tarvelo")},
                              HeadlessEnvironment(config.path(),
                                                  {{"QT_QPA_PLATFORM", "offscreen"}, {"TARVELO_REPORT_STARTUP", "1"}}),
                              "startup-ready\n");
  EXPECT_FALSE(run.boundReached) << "the program waits for an answer: it found no list";
  EXPECT_EQ(run.out, "startup-ready\n");
}

}  // namespace
