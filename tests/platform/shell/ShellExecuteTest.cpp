// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's realisation of the shell's effects, with stand-ins for
// notify-send and xdg-open on PATH that write down the arguments they got.
#include "platform/shell/ShellExecute.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "doubles/ScopedVariable.h"
#include "platform/shell/DesktopEffects.h"
#include "platform/shell/DesktopShell.h"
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

// Runs a DesktopShell against scripts in a temporary folder. Each script leaves its record in that
// same folder, where the tests read it back.
class DesktopShellTest : public ::testing::Test {
 protected:
  void Install(const char* name, const char* script) {
    const std::string file = programs_.Write(name, script);
    ASSERT_EQ(chmod(file.c_str(), 0755), 0);
  }

  // What a stand-in wrote, once it has finished (bounded wait).
  std::string ArgumentsOf(const char* name) {
    const std::string file = programs_.File(std::string(name) + ".args");
    // Waits up to 2000 x 10 ms, about 20 s. The scripts write to a .part file and rename it last,
    // so a file that exists under this name is complete.
    for (int i = 0; i < 2000 && access(file.c_str(), F_OK) != 0; ++i) Sleep(10);
    return programs_.Read(std::string(name) + ".args");
  }

  // Looks once and does not wait, unlike ArgumentsOf.
  bool Started(const char* name) { return access(programs_.File(std::string(name) + ".args").c_str(), F_OK) == 0; }

  platform::DesktopShell shell_;
  TempDir programs_;
  ScopedVariable path_{"PATH", programs_.path().c_str()};
};

TEST_F(DesktopShellTest, theErrorReportBecomesANotification) {
  Install("notify-send", kRecordingProgram);
  ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
  EXPECT_TRUE(shell_.ReportConnectionError(0x21));
  // One line per argument: the title and the message arrive as two separate arguments.
  EXPECT_EQ(ArgumentsOf("notify-send"), "Tarvelo\nCould not connect to the internet (connection error 0x21).\n");
}

// Each case takes away one of the two things a notification needs, the session bus or the program,
// and leaves the other in place.
struct FallbackCase {
  const char* name;
  bool programThere;
  const char* bus;  // null: no session bus
};

class ReportFallback : public DesktopShellTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(ReportFallback, writesOneLineOnStandardError) {
  if (GetParam().programThere) Install("notify-send", kRecordingProgram);
  ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", GetParam().bus);
  // The real runtime folder may hold a session bus socket, which would make the case without a bus
  // depend on the machine.
  ScopedVariable runtime("XDG_RUNTIME_DIR", programs_.path().c_str());  // holds no bus socket
  ::testing::internal::CaptureStderr();
  const BOOL started = shell_.ReportConnectionError(0x80004005u);
  const std::string written = ::testing::internal::GetCapturedStderr();
  // Writing the line counts as reporting the error, so the caller gets the same TRUE as with a
  // notification.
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
  // To a shell, the semicolon would end the command, ${IFS} would become white space, and $( ) and
  // the backquotes would run what they enclose.
  const std::u16string hostile = u"http://rates.example.net/p?a=1;touch${IFS}pwned&b=$(touch%20pwned)'\"`x`";
  EXPECT_TRUE(shell_.OpenInBrowser(hostile));
  // A single line, unchanged, shows that the address was neither split nor expanded, and that %20
  // was not decoded.
  EXPECT_EQ(ArgumentsOf("xdg-open"), "http://rates.example.net/p?a=1;touch${IFS}pwned&b=$(touch%20pwned)'\"`x`\n");
  EXPECT_NE(access(programs_.File("pwned").c_str(), F_OK), 0);
  EXPECT_NE(access("pwned", F_OK), 0);
}

TEST_F(DesktopShellTest, theCallerNeverWaitsForTheStartedProgram) {
  Install("xdg-open", kWaitingProgram);
  ASSERT_TRUE(shell_.OpenInBrowser(u"https://rates.example.net/"));
  // Had the start waited for the program, the program would have given up.
  programs_.Write("release", "");
  EXPECT_EQ(ArgumentsOf("xdg-open"), "released\n");
}

struct RefusedCase {
  const char* name;
  const char16_t* address;
};

class RefusedAddresses : public DesktopShellTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedAddresses, startNothing) {
  // The program is there, so only the address can be the reason that nothing starts.
  Install("xdg-open", kRecordingProgram);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(shell_.OpenInBrowser(GetParam().address));
  // A refusal is silent; it is told by the return value alone, unlike the connection report, which
  // falls back to standard error.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(Started("xdg-open"));
}

// The first address would read as an option on xdg-open's command line, the second has a scheme
// that is not the web's, the third has a space in its host, and the last is empty.
INSTANTIATE_TEST_SUITE_P(All, RefusedAddresses,
                         ::testing::Values(RefusedCase{"option", u"--help"},
                                           RefusedCase{"localFile", u"file:///etc/passwd"},
                                           RefusedCase{"addressWithSpace", u"http://a b/"},
                                           RefusedCase{"noAddress", u""}),
                         testing_support::ParamName());

// The effects as the program asks for them: the desktop's shell when no
// other is installed.
TEST_F(DesktopShellTest, theEffectsStartTheDesktopsPrograms) {
  Install("notify-send", kRecordingProgram);
  Install("xdg-open", kRecordingProgram);
  ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
  platform::ReportConnectionError(0x80004005u);
  platform::OpenInBrowser(u"http://rates.example.net/software/mobile.asp?p=Tarvelo");
  // Each program has its own .args file, so it does not matter which of the two finishes first.
  EXPECT_EQ(ArgumentsOf("notify-send"), "Tarvelo\nCould not connect to the internet (connection error 0x80004005).\n");
  EXPECT_EQ(ArgumentsOf("xdg-open"), "http://rates.example.net/software/mobile.asp?p=Tarvelo\n");
}

TEST_F(DesktopShellTest, theBrowserEffectRefusesWhatIsNoWebAddress) {
  Install("xdg-open", kRecordingProgram);
  EXPECT_FALSE(shell_.OpenInBrowser(u"file:///etc/passwd"));
  EXPECT_FALSE(shell_.OpenInBrowser(u"--help"));
  EXPECT_FALSE(Started("xdg-open"));
}

}  // namespace
