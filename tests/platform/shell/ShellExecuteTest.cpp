// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's realisation of the shell starts, with stand-ins for
// notify-send and xdg-open on PATH that write down the arguments they got.
#include "platform/shell/ShellExecute.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "doubles/ScopedVariable.h"
#include "platform/shell/DesktopEffects.h"
#include "platform/shell/DesktopShell.h"
#include "platform/shell/DeviceShellForm.h"
#include "platform/threads/Threads.h"
#include "support/ParamName.h"
#include "support/TempDir.h"

namespace {

using doubles::ScopedVariable;
using testing_support::TempDir;

// Writes each argument on a line of <folder>/<name>.args, whole or not at all.
constexpr const char* kRecordingProgram =
    "#!/bin/sh\n"
    "dir=${0%/*}\n"
    "name=${0##*/}\n"
    "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$dir/$name.part\"\n"
    "/bin/mv \"$dir/$name.part\" \"$dir/$name.args\"\n";

// Holds until <folder>/release exists (at most 20 s), then says which came.
constexpr const char* kWaitingProgram =
    "#!/bin/sh\n"
    "dir=${0%/*}\n"
    "i=0\n"
    "while [ ! -e \"$dir/release\" ] && [ $i -lt 200 ]; do /bin/sleep 0.1; i=$((i+1)); done\n"
    "if [ -e \"$dir/release\" ]; then echo released; else echo waited-out; fi > \"$dir/xdg-open.part\"\n"
    "/bin/mv \"$dir/xdg-open.part\" \"$dir/xdg-open.args\"\n";

class DesktopShellTest : public ::testing::Test {
 protected:
  void Install(const char* name, const char* script) {
    const std::string file = programs_.Write(name, script);
    ASSERT_EQ(chmod(file.c_str(), 0755), 0);
  }

  // What a stand-in wrote, once it has finished (bounded wait).
  std::string ArgumentsOf(const char* name) {
    const std::string file = programs_.File(std::string(name) + ".args");
    for (int i = 0; i < 2000 && access(file.c_str(), F_OK) != 0; ++i) Sleep(10);
    return programs_.Read(std::string(name) + ".args");
  }

  bool Started(const char* name) { return access(programs_.File(std::string(name) + ".args").c_str(), F_OK) == 0; }

  static BOOL Start(const char16_t* file, const char16_t* parameters, DWORD size = SHELLEXECUTEINFO_SIZE) {
    SHELLEXECUTEINFO info{};
    info.cbSize = size;
    info.lpFile = file;
    info.lpParameters = parameters;
    info.nShow = SW_SHOWNORMAL;
    return ShellExecuteEx(&info);
  }

  TempDir programs_;
  ScopedVariable path_{"PATH", programs_.path().c_str()};
};

TEST_F(DesktopShellTest, theErrorReportBecomesANotification) {
  Install("notify-send", kRecordingProgram);
  ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
  EXPECT_TRUE(Start(u":MSREMNET", u"-CMERROR 0x21 -report"));
  EXPECT_EQ(ArgumentsOf("notify-send"), "Tarvelo\nCould not connect to the internet (connection error 0x21).\n");
}

struct FallbackCase {
  const char* name;
  bool programThere;
  const char* bus;  // null: no session bus
};

class ReportFallback : public DesktopShellTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(ReportFallback, writesOneLineOnStandardError) {
  if (GetParam().programThere) Install("notify-send", kRecordingProgram);
  ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", GetParam().bus);
  ScopedVariable runtime("XDG_RUNTIME_DIR", programs_.path().c_str());  // holds no bus socket
  ::testing::internal::CaptureStderr();
  const BOOL started = Start(u":MSREMNET", u"-CMERROR 0x80004005 -report");
  const std::string written = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(started);
  EXPECT_EQ(written, "tarvelo: Could not connect to the internet (connection error 0x80004005).\n");
  EXPECT_FALSE(Started("notify-send"));
}

INSTANTIATE_TEST_SUITE_P(All, ReportFallback,
                         ::testing::Values(FallbackCase{"noSessionBus", true, nullptr},
                                           FallbackCase{"noNotifyProgram", false, "unix:path=/nonexistent/bus"}),
                         testing_support::ParamName());

TEST_F(DesktopShellTest, theBrowserGetsTheAddressAsOneArgumentNoShellSeesIt) {
  Install("xdg-open", kRecordingProgram);
  const std::u16string hostile = u"http://rates.example.net/p?a=1;touch${IFS}pwned&b=$(touch%20pwned)'\"`x`";
  EXPECT_TRUE(Start(u"\\Windows\\iexplore.exe", hostile.c_str()));
  EXPECT_EQ(ArgumentsOf("xdg-open"), "http://rates.example.net/p?a=1;touch${IFS}pwned&b=$(touch%20pwned)'\"`x`\n");
  EXPECT_NE(access(programs_.File("pwned").c_str(), F_OK), 0);
  EXPECT_NE(access("pwned", F_OK), 0);
}

TEST_F(DesktopShellTest, theCallerNeverWaitsForTheStartedProgram) {
  Install("xdg-open", kWaitingProgram);
  ASSERT_TRUE(Start(u"\\Windows\\iexplore.exe", u"https://rates.example.net/"));
  // Had the start waited for the program, the program would have given up.
  programs_.Write("release", "");
  EXPECT_EQ(ArgumentsOf("xdg-open"), "released\n");
}

struct RefusedCase {
  const char* name;
  const char16_t* file;
  const char16_t* parameters;
  DWORD size;
};

class RefusedStarts : public DesktopShellTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedStarts, startNothing) {
  Install("notify-send", kRecordingProgram);
  Install("xdg-open", kRecordingProgram);
  ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(Start(GetParam().file, GetParam().parameters, GetParam().size));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(Started("notify-send"));
  EXPECT_FALSE(Started("xdg-open"));
}

INSTANTIATE_TEST_SUITE_P(
    All, RefusedStarts,
    ::testing::Values(
        RefusedCase{"otherRecordSize", u":MSREMNET", u"-CMERROR 0x21 -report", 56},
        RefusedCase{"noFile", nullptr, u"-CMERROR 0x21 -report", SHELLEXECUTEINFO_SIZE},
        RefusedCase{"unknownFile", u"\\Windows\\calc.exe", u"", SHELLEXECUTEINFO_SIZE},
        RefusedCase{"reportWithoutParameters", u":MSREMNET", nullptr, SHELLEXECUTEINFO_SIZE},
        RefusedCase{"reportWithOtherText", u":MSREMNET", u"-CMERROR 0x21 -report; rm -rf /", SHELLEXECUTEINFO_SIZE},
        RefusedCase{"browserOption", u"\\Windows\\iexplore.exe", u"--help", SHELLEXECUTEINFO_SIZE},
        RefusedCase{"browserLocalFile", u"\\Windows\\iexplore.exe", u"file:///etc/passwd", SHELLEXECUTEINFO_SIZE},
        RefusedCase{"browserAddressWithSpace", u"\\Windows\\iexplore.exe", u"http://a b/", SHELLEXECUTEINFO_SIZE},
        RefusedCase{"browserNoAddress", u"\\Windows\\iexplore.exe", nullptr, SHELLEXECUTEINFO_SIZE}),
    testing_support::ParamName());

// The effects as the program asks for them, done by the desktop's shell
// without a record in between.
TEST_F(DesktopShellTest, theEffectsStartTheDesktopsPrograms) {
  Install("notify-send", kRecordingProgram);
  Install("xdg-open", kRecordingProgram);
  ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
  platform::ReportConnectionError(0x80004005u);
  platform::OpenInBrowser(u"http://rates.example.net/software/mobile.asp?p=Tarvelo");
  EXPECT_EQ(ArgumentsOf("notify-send"), "Tarvelo\nCould not connect to the internet (connection error 0x80004005).\n");
  EXPECT_EQ(ArgumentsOf("xdg-open"), "http://rates.example.net/software/mobile.asp?p=Tarvelo\n");
}

TEST_F(DesktopShellTest, theBrowserEffectRefusesWhatIsNoWebAddress) {
  Install("xdg-open", kRecordingProgram);
  platform::DesktopShell shell;
  EXPECT_FALSE(shell.OpenInBrowser(u"file:///etc/passwd"));
  EXPECT_FALSE(shell.OpenInBrowser(u"--help"));
  EXPECT_FALSE(Started("xdg-open"));
}

TEST(ShellExecuteEx, aNullRecordIsRefused) { EXPECT_FALSE(ShellExecuteEx(nullptr)); }

struct CodeCase {
  const char* name;
  std::u16string_view parameters;
  std::optional<DWORD> code;
};

class ErrorReportParameters : public ::testing::TestWithParam<CodeCase> {};

TEST_P(ErrorReportParameters, giveTheCodeOrNothing) {
  EXPECT_EQ(platform::ConnectionErrorCode(GetParam().parameters), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(All, ErrorReportParameters,
                         ::testing::Values(CodeCase{"failureStatus", u"-CMERROR 0x21 -report", 0x21},
                                           CodeCase{"refusal", u"-CMERROR 0x80004005 -report", 0x80004005u},
                                           CodeCase{"upperCaseDigits", u"-CMERROR 0xABC -report", 0xABC},
                                           CodeCase{"zero", u"-CMERROR 0x0 -report", 0},
                                           CodeCase{"noDigits", u"-CMERROR 0x -report", std::nullopt},
                                           CodeCase{"nineDigits", u"-CMERROR 0x123456789 -report", std::nullopt},
                                           CodeCase{"notHex", u"-CMERROR 0x2g -report", std::nullopt},
                                           CodeCase{"noSuffix", u"-CMERROR 0x21", std::nullopt},
                                           CodeCase{"empty", u"", std::nullopt}),
                         testing_support::ParamName());

struct WrittenCase {
  const char* name;
  DWORD code;
  std::u16string_view parameters;
};

class WrittenErrorReport : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(WrittenErrorReport, isReadBackAsItsCode) {
  const std::u16string written = platform::ErrorReportParameters(GetParam().code);
  EXPECT_EQ(written, GetParam().parameters);
  EXPECT_EQ(platform::ConnectionErrorCode(written), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(All, WrittenErrorReport,
                         ::testing::Values(WrittenCase{"zero", 0, u"-CMERROR 0x0 -report"},
                                           WrittenCase{"failureStatus", 0x21, u"-CMERROR 0x21 -report"},
                                           WrittenCase{"refusal", 0x80004005u, u"-CMERROR 0x80004005 -report"},
                                           WrittenCase{"allBits", 0xFFFFFFFFu, u"-CMERROR 0xffffffff -report"}),
                         testing_support::ParamName());

}  // namespace
