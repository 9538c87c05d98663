// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/AtomicFileWriter.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#include "support/FailingFileOperations.h"
#include "support/ParamName.h"
#include "support/TempDir.h"

namespace {

using platform::FileOperations;
using platform::StoreResult;
using testing_support::TempDir;

using Step = testing_support::FailingFileOperations::Step;

std::set<std::string> Entries(const TempDir& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

const std::string kOld = "<list>previous good list</list>";
const std::string kNew = "<list>the new list, longer than the old one</list>";

TEST(AtomicFileWriter, createsOrReplacesTheFileWithNothingLeftBeside) {
  for (const bool existed : {false, true}) {
    TempDir dir;
    if (existed) dir.Write("currency.xml", kOld);
    EXPECT_EQ(StoreResult::Stored, platform::ReplaceFileContents(dir.devicePath() + u"\\currency.xml", kNew));
    EXPECT_EQ(dir.Read("currency.xml"), kNew);
    EXPECT_EQ(Entries(dir), std::set<std::string>{"currency.xml"});
  }
}

TEST(AtomicFileWriter, aNewFileIsReadableByAll) {
  TempDir dir;
  const mode_t previous = ::umask(022);
  EXPECT_EQ(StoreResult::Stored, platform::ReplaceFileContents(dir.devicePath() + u"\\currency.xml", kNew));
  ::umask(previous);
  struct stat st {};
  ASSERT_EQ(::stat(dir.File("currency.xml").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST(AtomicFileWriter, emptyContentGivesAnEmptyFile) {
  TempDir dir;
  dir.Write("currency.xml", kOld);
  EXPECT_EQ(StoreResult::Stored, platform::ReplaceFileContents(dir.devicePath() + u"\\currency.xml", ""));
  EXPECT_EQ(dir.Read("currency.xml"), "");
}

struct FailureCase {
  const char* name;
  Step step;
  int error;
  std::size_t bytesBeforeFailure;
  StoreResult result;
};

class StoreFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(StoreFailures, leaveThePreviousFileAsItWas) {
  const FailureCase& row = GetParam();
  TempDir dir;
  dir.Write("currency.xml", kOld);
  testing_support::FailingFileOperations operations(row.step, row.error, row.bytesBeforeFailure);

  EXPECT_EQ(platform::ReplaceFileContents(dir.devicePath() + u"\\currency.xml", kNew, operations), row.result);
  EXPECT_EQ(dir.Read("currency.xml"), kOld);
  EXPECT_EQ(Entries(dir), std::set<std::string>{"currency.xml"}) << "the new file must be removed";
}

const FailureCase kFailureCases[] = {
    {"readOnlyFolder", Step::Create, EACCES, 0, StoreResult::NotCreated},
    {"everyNameTaken", Step::Create, EEXIST, 0, StoreResult::NotCreated},
    {"diskFullAtOnce", Step::Write, ENOSPC, 0, StoreResult::Failed},
    {"diskFullHalfWay", Step::Write, ENOSPC, 10, StoreResult::Failed},
    {"flushFails", Step::Sync, EIO, 0, StoreResult::Failed},
    {"closeReportsALateError", Step::Close, EDQUOT, 0, StoreResult::Failed},
    {"renameFails", Step::Rename, EXDEV, 0, StoreResult::Failed},
};
INSTANTIATE_TEST_SUITE_P(Table, StoreFailures, ::testing::ValuesIn(kFailureCases), testing_support::ParamName());

// What a busy system does to a writer: the first name is taken, and every
// write is first interrupted and then takes only a few bytes.
class BusyFileOperations : public FileOperations {
 public:
  int CreateNew(const std::string& path, mode_t mode) override {
    if (creates_++ == 0) {
      errno = EEXIST;
      return -1;
    }
    return FileOperations::CreateNew(path, mode);
  }
  ssize_t Write(int fd, const char* data, std::size_t size) override {
    if (interrupt_ = !interrupt_; interrupt_) {
      errno = EINTR;
      return -1;
    }
    return FileOperations::Write(fd, data, std::min<std::size_t>(size, 3));
  }

 private:
  int creates_ = 0;
  bool interrupt_ = false;
};

TEST(AtomicFileWriter, takenNamesShortAndInterruptedWritesStillStoreEverything) {
  TempDir dir;
  dir.Write("currency.xml", kOld);
  BusyFileOperations operations;
  EXPECT_EQ(StoreResult::Stored, platform::ReplaceFileContents(dir.devicePath() + u"\\currency.xml", kNew, operations));
  EXPECT_EQ(dir.Read("currency.xml"), kNew);
  EXPECT_EQ(Entries(dir), std::set<std::string>{"currency.xml"});
}

TEST(AtomicFileWriter, aFolderThatCannotBeFlushedStillGetsTheNewFile) {
  TempDir dir;
  dir.Write("currency.xml", kOld);
  testing_support::FailingFileOperations operations(Step::SyncFolder, EINVAL);
  EXPECT_EQ(StoreResult::Stored, platform::ReplaceFileContents(dir.devicePath() + u"\\currency.xml", kNew, operations));
  EXPECT_EQ(dir.Read("currency.xml"), kNew);
}

TEST(AtomicFileWriter, aMissingFolderOrAFolderInTheWayFails) {
  TempDir dir;
  EXPECT_EQ(platform::ReplaceFileContents(dir.devicePath() + u"\\missing\\currency.xml", kNew),
            StoreResult::NotCreated);
  EXPECT_TRUE(Entries(dir).empty());

  std::filesystem::create_directory(dir.File("currency.xml"));
  EXPECT_EQ(platform::ReplaceFileContents(dir.devicePath() + u"\\currency.xml", kNew), StoreResult::Failed);
  EXPECT_EQ(Entries(dir), std::set<std::string>{"currency.xml"});
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("currency.xml")));
}

}  // namespace
