// SPDX-License-Identifier: GPL-3.0-or-later
// After the download: the new-version offer and a list that cannot be stored.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "conversion/ConversionEngine.h"
#include "data/AppGlobals.h"
#include "data/CurrencyTable.h"
#include "platform/text/CodePage.h"
#include "support/ParamName.h"
#include "update/RateUpdateHarness.h"
#include "update/StoreFailureCases.h"

namespace update_testing {
namespace {

using testing_support::ScriptedReply;

// Takes the update past a successful download and checks what follows: the offer of a newer
// version, or a list that cannot be stored. Expected events are built in the order the update
// causes them and compared whole, so an extra, missing or moved step fails as well. After a failed
// store, the file, the currency table, the version and the engine must be as StartWith left them.
// Replies, answers and file operations have to be in place before RunUpdate, which does all its
// work in one call.
const UiEvent kEndDialog{UiEvent::EndDialog, {}, 0, {}};

// UiEvent compares every field, so both the wording and the style must match the update's question
// exactly.
UiEvent Offer(const std::u16string& version) {
  return MessageEvent(u"Version " + version + u" is now available. Do you wish to visit the website to download now?",
                      MB_YESNO | MB_ICONQUESTION);
}

std::string WithoutVersion(std::string list) {
  const auto begin = list.find("<version>");
  // 10 is the length of "</version>", which moves the end past the closing tag; the newline after
  // it stays. Both tags must be present, as they are in what ListText returns.
  const auto end = list.find("</version>") + 10;
  return list.erase(begin, end - begin);
}

struct OfferCase {
  const char* name;
  std::string previousVersion;  // of the list the program started with
  std::string newList;
  int answer;                          // 0: no question expected
  std::u16string_view offeredVersion;  // empty: no offer
};

// Versions are compared character by character with the program's 0.7.4. "0.8" is newer because
// '8' follows '7' at the third character, while "0.10" is not because '1' comes before '7'. In the
// last row the download names no version, so the 0.9 read at the start still stands and is
// offered.
const OfferCase kOfferCases[] = {
    {"sameVersion", "0.7.4", ListText("0.7.4", {"GBP"}), 0, u""},
    {"newerVersionDeclined", "0.7.4", ListText("0.8", {"GBP"}), IDNO, u"0.8"},
    {"newerVersionAccepted", "0.7.4", ListText("0.8", {"GBP"}), IDYES, u"0.8"},
    {"twoDigitMinorIsNotNewerAsText", "0.7.4", ListText("0.10", {"GBP"}), 0, u""},
    {"listWithoutVersionKeepsThePrevious", "0.9", WithoutVersion(ListText("0.7.4", {"GBP"})), IDNO, u"0.9"},
};

class VersionOffers : public RateUpdateTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(VersionOffers, followTheListsVersionAsText) {
  const OfferCase& row = GetParam();
  ConnectionIsUp();
  // Reading this list's header sets fileVersion to the row's previous version.
  StartWith(ListText(row.previousVersion, {"EUR"}));
  server_.Enqueue(ScriptedReply::Ok(row.newList));
  if (row.answer != 0) dialog_.Answer(row.answer);

  RunUpdate();

  std::vector<UiEvent> expected{kBeginWait, kNewDate, kUpdated};
  // The update pauses for 200 ms in every row and for another 500 ms when it makes an offer, so a
  // declined offer records 200, 500.
  std::vector<DWORD> pauses{200};
  if (!row.offeredVersion.empty()) {
    expected.push_back(Offer(std::u16string(row.offeredVersion)));
    pauses.push_back(500);
  }
  const bool opened = row.answer == IDYES;
  if (opened) expected.push_back(kEndDialog);
  // The wait ends last, even after the dialog has been told to close.
  expected.push_back(kEndWait);
  EXPECT_EQ(dialog_.Events(), expected);
  EXPECT_EQ(pauses_, pauses);
  EXPECT_TRUE(g_bRecalcReady) << "the new rates are in use whatever the answer";

  const auto starts = shell_.Starts();
  // ASSERT, because starts[0] is read below when the browser was opened.
  ASSERT_EQ(starts.size(), opened ? 1u : 0u);
  if (opened) {
    EXPECT_EQ(starts[0].effect, doubles::ShellStart::Effect::Browser);
    EXPECT_EQ(starts[0].address, u"http://" + UpdateHost() + u"/software/mobile.asp?p=Tarvelo");
  }
}
INSTANTIATE_TEST_SUITE_P(Table, VersionOffers, ::testing::ValuesIn(kOfferCases), testing_support::ParamName());

void ExpectPreviousListKept(const testing_support::TempDir& dir, const std::string& stored) {
  EXPECT_EQ(stored, PreviousList());
  std::set<std::string> entries = testing_support::FolderEntries(dir.path());
  // Only the full disk test leaves this file; erasing a name that is not in the set does nothing.
  entries.erase("filler");
  EXPECT_EQ(entries, std::set<std::string>{"currency.xml"}) << "nothing left beside it";
  EXPECT_EQ(g_currencyTable.codes(), (std::vector<std::u16string>{u"USD", u"EUR", u"JPY"}));
  // The downloads in these tests say 0.8, so this shows that the new list's header never took
  // effect.
  EXPECT_EQ(g_appGlobals.fileVersion, u"0.7.4");
  EXPECT_FALSE(g_bRecalcReady);
}

class StoreFailures : public RateUpdateTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(StoreFailures, keepThePreviousListAndReportNoSuccess) {
  const StoreCase& row = GetParam();
  // Assigned before RunUpdate, which makes the updater at first use.
  files_ = row.files;
  // The update then stores into a folder that does not exist, while StartWith and StoredList go on
  // using currency.xml in dir_ itself.
  if (row.missingFolder) g_appGlobals.currencyFilePath = g_appGlobals.dataFolder + u"\\gone\\currency.xml";
  ConnectionIsUp();
  StartWith(PreviousList());
  server_.Enqueue(ScriptedReply::Ok(ListText("0.8", {"GBP"})));

  testing::internal::CaptureStderr();
  RunUpdate();
  const std::string told = testing::internal::GetCapturedStderr();

  ExpectPreviousListKept(dir_, StoredList());
  // The message's detail gives the reason that standard error told.
  const UiEvent failure = FailureTold(kStoreFailed, told, "the update could not be stored: ");
  // Neither a new date nor an offer may appear, although 0.8 is newer than 0.7.4.
  EXPECT_EQ(dialog_.Events(), (std::vector<UiEvent>{kBeginWait, failure, kEndWait}));
  EXPECT_TRUE(told.starts_with("tarvelo: the update could not be stored: ")) << told;
  EXPECT_NE(failure.detail.find(platform::Widen(row.reason)), std::u16string::npos) << told;
  // A failed store must not set off a second download.
  EXPECT_EQ(server_.Requests().size(), 1u);
}
INSTANTIATE_TEST_SUITE_P(Table, StoreFailures, ::testing::ValuesIn(kStoreCases), testing_support::ParamName());

// A small file system of its own mounted over a folder, for as long as the
// object lives. Mounting needs root (as CI has) and a system that allows it.
class SmallFileSystem {
 public:
  explicit SmallFileSystem(const std::string& folder) : folder_(folder) {
    // The mount hides whatever the folder held before, so it has to come before any file the test
    // needs. When it fails, mounted_ stays false and the destructor unmounts nothing.
    mounted_ = ::mount("tarvelo-test", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0700") == 0;
  }
  ~SmallFileSystem() {
    // MNT_DETACH takes the mount out of the tree even if a file on it is still open, so the
    // temporary folder underneath can be removed.
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  // A copy would unmount the folder a second time.
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;
  bool mounted() const { return mounted_; }

  // Takes every free block with one file.
  void Fill() const {
    const int fd = ::open((folder_ + "/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'x');
    // A short write still counts as progress; the loop ends when write reports an error or 0.
    // Single bytes then use up any room too small for a whole block.
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    while (::write(fd, block.data(), 1) > 0) {
    }
    ::close(fd);
  }

 private:
  std::string folder_;
  bool mounted_ = false;
};

TEST_F(RateUpdateTest, aFullDiskKeepsThePreviousListAndSaysSo) {
  // Local to the test body, so it is unmounted before the fixture's dir_ is destroyed.
  const SmallFileSystem disk(dir_.path());
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small file system here (needs root)";
  ConnectionIsUp();
  StartWith(PreviousList());
  // Filled only after the previous list is written, which needs some of the 64 KiB itself.
  disk.Fill();
  server_.Enqueue(ScriptedReply::Ok(ListText("0.8", {"GBP"})));

  testing::internal::CaptureStderr();
  RunUpdate();
  const std::string told = testing::internal::GetCapturedStderr();

  ExpectPreviousListKept(dir_, StoredList());
  const UiEvent failure = FailureTold(kStoreFailed, told, "the update could not be stored: ");
  EXPECT_NE(failure.detail.find(u"No space left on device"), std::u16string::npos) << told;
  EXPECT_EQ(dialog_.Events(), (std::vector<UiEvent>{kBeginWait, failure, kEndWait}));
}

}  // namespace
}  // namespace update_testing
