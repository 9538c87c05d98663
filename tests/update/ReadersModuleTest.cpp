// SPDX-License-Identifier: GPL-3.0-or-later
// The rate files' readers come from their module, checked before the first
// read loads it. Without a usable module the reference update and the
// history fail as a download does, naming the module's fault once, and
// change nothing; the module beside the program serves the next command.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "data/AppGlobals.h"
#include "feed/FeedError.h"
#include "feed/ReaderModule.h"
#include "platform/module/ModuleLoader.h"
#include "platform/text/CodePage.h"
#include "support/ForeignModule.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDataHome.h"
#include "support/TempDir.h"
#include "tools/RateFileText.h"
#include "update/FeedReaders.h"
#include "update/HistoryFetch.h"
#include "update/TlsUpdateTest.h"

namespace update_testing {
namespace {

using testing_support::ForeignModule;
using testing_support::ScriptedReply;

bool Mapped(std::string_view file) {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.find(file) != std::string::npos) return true;
  }
  return false;
}

const std::string kReferenceDay =
    feed_testing::DailyRateFile("2026-09-30", {{"USD", "1.25"}, {"JPY", "200"}, {"GBP", "0.5"}});

std::string ServedHistory() { return testing_support::ReadFixture("feed/history-90d.xml"); }

// What stands at the module's path instead of the module built with the
// program.
enum class Unusable { Missing, OtherModule, Truncated, OtherBuild, Planted };

void PrintTo(Unusable kind, std::ostream* os) {
  const char* names[] = {"missing", "another of the program's modules", "truncated", "another build's",
                         "planted in a folder anyone may write"};
  *os << names[static_cast<int>(kind)];
}

class ReadersModuleTest : public TlsUpdateTest, public ::testing::WithParamInterface<Unusable> {
 protected:
  // Places the unusable file and returns what standard error must say.
  std::string PlaceUnusable() {
    const std::string built = platform::ModuleBesideProgram(feed::kReaderModuleFileName);
    switch (GetParam()) {
      case Unusable::Missing:
        path_ = elsewhere_.File("tarvelo-readers.so");
        return "the rate file readers cannot be loaded: " + path_ + ": No such file or directory";
      case Unusable::OtherModule:
        path_ = platform::ModuleBesideProgram("modules/tarvelo-http.so");
        return path_ + " is not the rate file readers module";
      case Unusable::Truncated: path_ = PlaceForeignModule(ForeignModule::Truncated, built, elsewhere_.path()); break;
      case Unusable::OtherBuild: path_ = PlaceForeignModule(ForeignModule::OtherBuild, built, elsewhere_.path()); break;
      case Unusable::Planted: path_ = PlaceForeignModule(ForeignModule::Planted, built, elsewhere_.path()); break;
    }
    return "the rate file readers cannot be loaded: " + path_ +
           " is not the module built with this program (its size or SHA-256 differs)";
  }

  // Runs `command` with the unusable module in place; what standard error
  // was told.
  template <class Command>
  std::string WithoutTheModule(Command command) {
    const ServicesScope refused{
        platform::InstalledServices().With(&platform::PlatformServices::readersModulePath, path_)};
    testing::internal::CaptureStderr();
    command();
    std::string told = testing::internal::GetCapturedStderr();
    // The connection worker outlives the command and reads the installed
    // services: it ends before they are put back.
    updater_.reset();
    return told;
  }

  static std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
  }

  testing_support::TempDataHome home_;
  testing_support::TempDir elsewhere_;
  testing_support::ScopedEnvironment mark_{"TARVELO_PLANTED_MARK", elsewhere_.File("mark")};
  std::string path_;
};

TEST_P(ReadersModuleTest, theReferenceUpdateFailsAsADownloadThatSaysWhyAndTheNextOneReads) {
  ConnectionIsUp();
  StartWith(PreviousList());
  ServeOverTls(authority_.Issue(kLoopbackNames), ScriptedReply::Ok(kReferenceDay));
  const std::string reason = PlaceUnusable();

  const std::string told = WithoutTheModule([&] { RunUpdate(); });

  ExpectFailedAndKept(told);
  EXPECT_EQ(Count(told, "tarvelo: " + reason + "\n"), 1u) << told;
  EXPECT_NE(told.find(platform::ToUtf8(g_appGlobals.referenceUrl) + ": " + reason + "\n"), std::string::npos) << told;
  EXPECT_FALSE(std::filesystem::exists(elsewhere_.File("mark"))) << "its constructor ran";

  RunUpdate();
  EXPECT_EQ(dialog_.Messages().back(), kUpdated);
  EXPECT_NE(StoredList(), PreviousList());
}

TEST_P(ReadersModuleTest, theHistoryFailsAsADownloadThatSaysWhyAndTheNextOneReads) {
  ConnectionIsUp();
  StartWith(PreviousList());
  ServeOverTls(authority_.Issue(kLoopbackNames), ScriptedReply::Ok(ServedHistory()));
  const auto now = std::chrono::system_clock::now();
  const std::string reason = PlaceUnusable();

  std::optional<RateHistories> history;
  const std::string told = WithoutTheModule([&] { history = ObtainHistory(Updater(), now); });

  EXPECT_FALSE(history);
  EXPECT_EQ(Count(told, "tarvelo: " + reason + "\n"), 1u) << told;
  EXPECT_NE(told.find("tarvelo: the download failed: " + platform::ToUtf8(g_appGlobals.historyUrl) + ": " + reason),
            std::string::npos)
      << told;
  EXPECT_FALSE(std::filesystem::exists(home_.File("history.xml"))) << "nothing unread is kept";

  history = ObtainHistory(Updater(), now);
  ASSERT_TRUE(history);
  EXPECT_FALSE(history->reference.days.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, ReadersModuleTest,
                         ::testing::Values(Unusable::Missing, Unusable::OtherModule, Unusable::Truncated,
                                           Unusable::OtherBuild, Unusable::Planted));

// A read outside a command loads the module as well, and a read that the
// module refuses raises the feed's own error on this side.
TEST(FeedReaders, aReadLoadsTheModuleAndARefusalIsTheFeedsError) {
  EXPECT_FALSE(ReadRateHistoryFile(ServedHistory(), "history").days.empty());
  EXPECT_TRUE(Mapped("tarvelo-readers.so"));
  try {
    ReadRateHistoryFile("<not a history", "the download");
    ADD_FAILURE() << "read";
  } catch (const feed::FeedError& error) {
    EXPECT_TRUE(std::string_view(error.what()).starts_with("the download")) << error.what();
  }
  const FeedReadersInUse readers;
  EXPECT_EQ(readers.Problem(), "");
}

}  // namespace
}  // namespace update_testing
