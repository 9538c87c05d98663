// SPDX-License-Identifier: GPL-3.0-or-later
// "tarvelo --update" run as a process, as the daily timer runs it, against
// both sources served over TLS on 127.0.0.1.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramProcess.h"
#include "platform/registry/RegistryTestSupport.h"
#include "support/LoopbackTlsServer.h"
#include "support/TempDir.h"
#include "support/TestAuthority.h"
#include "tools/RateFileText.h"

namespace {

using testing_support::LoopbackTlsServer;
using testing_support::ProgramRun;
using testing_support::ScriptedReply;
using testing_support::TempDir;
namespace fs = std::filesystem;

// A day later than the dollar rates below, so the date in the program's line tells which source it
// went by: 30 September with this one, 29 September without it.
const std::string kReferenceDay =
    feed_testing::DailyRateFile("2026-09-30", {{"USD", "1.25"}, {"JPY", "200"}, {"GBP", "0.5"}});
// CHF and VND come from this source alone. The list before has the franc but not the dong, so when
// this source fails CHF can be kept and VND cannot.
const std::string kDollarDay =
    R"({"date":"2026-09-29","usd":{"eur":0.81,"jpy":157,"gbp":0.74,"chf":0.79,"vnd":25000}})";
// The list before: the euro and the franc.
constexpr char kListBefore[] =
    "<date>1 May 2026</date>\n"
    "<currency>\n<code><![CDATA[EUR]]></code>\n<name><![CDATA[Euro]]></name>\n<rate>0.9</rate>\n</currency>\n"
    "<currency>\n<code><![CDATA[CHF]]></code>\n<name><![CDATA[Swiss Franc]]></name>\n<rate>0.8</rate>\n</currency>\n"
    "</list>\n";

// Starts from a good reply and changes only status and reason, so the program gets a complete
// answer that it must refuse.
ScriptedReply NotFound() {
  ScriptedReply reply = ScriptedReply::Ok("<html>404</html>");
  reply.status = 404;
  reply.reason = "Not Found";
  return reply;
}

// Reads in binary so that lists can be compared byte for byte. A file that cannot be opened gives
// an empty string, which fails a comparison with the list before instead of passing unnoticed.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

class UpdateCommand : public ::testing::Test {
 protected:
  // The folder has to exist before the stream opens the file in it. StoredList() may be called
  // here because the data folder is a member and is built before this body runs.
  UpdateCommand() {
    fs::create_directories(StoredList().parent_path());
    std::ofstream(StoredList(), std::ios::binary) << kListBefore;
  }

  fs::path StoredList() const { return fs::path(data.path()) / "tarvelo" / "currency.xml"; }

  // Both sources, each answering with its reply; the currency API's
  // fallback address refuses.
  ProgramRun Update(const ScriptedReply& reference, const ScriptedReply& dollar) {
    // Both servers live until this method returns, which is after the program has ended. Their
    // certificates name the IP address because the URLs below address them by it.
    LoopbackTlsServer referenceServer(authority.Issue({"IP:127.0.0.1"}));
    LoopbackTlsServer dollarServer(authority.Issue({"IP:127.0.0.1"}));
    // A default reply, not a queued one, so a source that is asked more than once gives the same
    // answer again.
    referenceServer.Http().SetDefaultReply(reference);
    dollarServer.Http().SetDefaultReply(dollar);
    const std::string caFile = certificates.Write("authority.pem", authority.CertificatePem());
    // The program learns of the test authority through the file named in TARVELO_CA_FILE. LC_ALL
    // fixes the locale, so the lines compared do not vary with the machine's language.
    return testing_support::RunProgram(
        {TARVELO_EXECUTABLE, "--update"},
        testing_support::EnvironmentWith(
            {{"DISPLAY", std::nullopt},
             {"WAYLAND_DISPLAY", std::nullopt},
             {"LC_ALL", "C.UTF-8"},
             {"XDG_CONFIG_HOME", hive.configHome().path()},
             {"XDG_DATA_HOME", data.path()},
             {"TARVELO_UPDATE_HOST", "reference"},
             {"TARVELO_CA_FILE", caFile},
             {"TARVELO_REFERENCE_URL", "https://" + referenceServer.Authority() + "/stats/eurofxref-daily.xml"},
             {"TARVELO_CURRENCY_API_URL", "https://" + dollarServer.Authority() + "/v1/currencies/usd.min.json"},
             {"TARVELO_CURRENCY_API_FALLBACK_URL", "https://127.0.0.1:1/v1/currencies/usd.min.json"}}));
  }

  testing_support::TempHive hive;
  TempDir data;
  TempDir certificates;
  // Signs the certificates of both servers in Update, and its own certificate is the one handed to
  // the program.
  testing_support::TestAuthority authority{"Tarvelo test authority"};
};

TEST_F(UpdateCommand, storesWhatUpdateStoresAndSaysSoInOneLine) {
  // The counts include the dollar, which the code lists leave out. With both sources these are
  // EUR, USD, JPY, GBP, CHF and VND, six. Without the currency API, the reference day gives four
  // and the franc is kept from the list before, five in all.
  const struct {
    const char* name;
    bool referenceFails;
    bool dollarFails;
    std::string out;
    std::vector<std::string> stored;  // codes the stored list holds
    std::vector<std::string> absent;
  } cases[] = {
      {"both sources",
       false,
       false,
       "Stored the rates of 30 September 2026 for 6 currencies.\n",
       {"EUR", "JPY", "GBP", "CHF", "VND"},
       {}},
      {"the reference rates failing",
       true,
       false,
       "Stored the rates of 29 September 2026 for 6 currencies; kept from the list before in place of the "
       "reference rates.\n",
       {"EUR", "JPY", "GBP", "VND", "CHF"},
       {}},
      {"the currency API failing",
       false,
       true,
       "Stored the rates of 30 September 2026 for 5 currencies; kept from the list before in place of the "
       "currency API's rates.\n",
       {"EUR", "JPY", "GBP", "CHF"},
       {"VND"}},
  };
  for (const auto& c : cases) {
    // Written anew each round, since a stored list becomes the list before of the next run.
    // Otherwise the VND stored by the second case would be kept in the third, which expects it to
    // be absent.
    std::ofstream(StoredList(), std::ios::binary) << kListBefore;
    const ProgramRun run = Update(c.referenceFails ? NotFound() : ScriptedReply::Ok(kReferenceDay),
                                  c.dollarFails ? NotFound() : ScriptedReply::Ok(kDollarDay));
    // One failing source is still a success, status 0, as long as the other gives rates to store.
    EXPECT_EQ(run.exitCode, 0) << c.name << ": " << run.err;
    EXPECT_EQ(run.out, c.out) << c.name;
    const std::string stored = ReadAll(StoredList());
    for (const std::string& code : c.stored) {
      // The code is looked up together with its tags, so the same letters inside a currency's name
      // do not count.
      EXPECT_NE(stored.find("<code><![CDATA[" + code + "]]></code>"), std::string::npos) << c.name << ": " << code;
    }
    for (const std::string& code : c.absent) {
      EXPECT_EQ(stored.find("<code><![CDATA[" + code + "]]></code>"), std::string::npos) << c.name << ": " << code;
    }
    // A failed source is named, with its reason, on standard error.
    EXPECT_EQ(run.err.find("the download failed: ") != std::string::npos, c.referenceFails || c.dollarFails) << run.err;
  }
}

// With no new rates at all the old list must stay as it is, byte for byte, and not be written
// again with a new date. The status is 1, so a timer or script can tell.
TEST_F(UpdateCommand, storesNothingAndFailsWhenBothSourcesFail) {
  const ProgramRun run = Update(NotFound(), NotFound());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "No currency list was stored.\n");
  EXPECT_NE(run.err.find("tarvelo: Failed to download update.\n"), std::string::npos) << run.err;
  EXPECT_EQ(ReadAll(StoredList()), kListBefore);
}

TEST_F(UpdateCommand, leavesTheListToAnotherProgramThatIsStoringOne) {
  // Another program in the middle of its store: it holds the folder locked past the wait.
  const int lock = ::open(StoredList().parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(lock, 0);
  // The lock belongs to this open folder, so the program, which opens the folder for itself, runs
  // into it. It is held until the program has ended and goes with the close below.
  ASSERT_EQ(::flock(lock, LOCK_EX), 0);
  // Both sources answer well here, which leaves the lock as the only reason for the store to fail.
  const ProgramRun run = Update(ScriptedReply::Ok(kReferenceDay), ScriptedReply::Ok(kDollarDay));
  ::close(lock);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "No currency list was stored.\n");
  // Standard error gives the cause as well as the general failure, so a busy folder can be told
  // from a failed download.
  EXPECT_NE(run.err.find("another program was storing into its folder\n"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("tarvelo: Failed to store update.\n"), std::string::npos) << run.err;
  EXPECT_EQ(ReadAll(StoredList()), kListBefore);
}

}  // namespace
