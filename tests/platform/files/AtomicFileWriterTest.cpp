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
using platform::ReplaceStep;
using testing_support::FolderEntries;
using testing_support::TempDir;

using Step = testing_support::FailingFileOperations::Step;

// ReplaceFileContents stores a list as currency.xml in a temporary folder, and the tests then look
// at the folder itself: what the name reads as, which entries are there, and their mode or kind. A
// FileOperations passed as third argument lets a test upset one step: creating the new file,
// writing, syncing, closing, renaming it over the name, or flushing the folder. A failure up to
// the rename must leave the old file whole and nothing beside it. NotCreated means that the new
// file could not be made at all, Failed that storing was given up for another reason.
const std::string kOld = "<list>previous good list</list>";
const std::string kNew = "<list>the new list, longer than the old one</list>";

TEST(AtomicFileWriter, createsOrReplacesTheFileWithNothingLeftBeside) {
  for (const bool existed : {false, true}) {
    TempDir dir;
    if (existed) dir.Write("currency.xml", kOld);
    EXPECT_EQ(ReplaceStep::None, platform::ReplaceProgramFile(dir.devicePath() + u"\\currency.xml", kNew).failed);
    EXPECT_EQ(dir.Read("currency.xml"), kNew);
    EXPECT_EQ(FolderEntries(dir.path()), std::set<std::string>{"currency.xml"});
  }
}

// What the user's umask allows, the new file allows: no more, no less,
// whether a file was there before (with its own mode) or not.
TEST(AtomicFileWriter, aNewFileKeepsTheUmask) {
  const struct {
    mode_t umask;
    mode_t mode;
    bool existed;
  } cases[] = {{022, 0644, false}, {077, 0600, true}, {027, 0640, true}, {002, 0664, true}};
  for (const auto& c : cases) {
    TempDir dir;
    if (c.existed) {
      dir.Write("currency.xml", kOld);
      ASSERT_EQ(::chmod(dir.File("currency.xml").c_str(), 0644), 0);
    }
    const mode_t previous = ::umask(c.umask);
    EXPECT_EQ(ReplaceStep::None, platform::ReplaceProgramFile(dir.devicePath() + u"\\currency.xml", kNew).failed);
    ::umask(previous);
    struct stat st {};
    ASSERT_EQ(::stat(dir.File("currency.xml").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, c.mode) << std::oct << c.umask;
  }
}

// A link at the name is replaced by the new file: the file it led to stays
// as it was, and reading the name gives the new list.
TEST(AtomicFileWriter, aLinkAtTheNameIsReplacedAndItsFileLeftAlone) {
  for (const bool dangling : {false, true}) {
    TempDir dir;
    TempDir elsewhere;
    if (!dangling) elsewhere.Write("mine.txt", kOld);
    std::filesystem::create_symlink(elsewhere.File("mine.txt"), dir.File("currency.xml"));
    EXPECT_EQ(ReplaceStep::None, platform::ReplaceProgramFile(dir.devicePath() + u"\\currency.xml", kNew).failed);
    EXPECT_FALSE(std::filesystem::is_symlink(dir.File("currency.xml"))) << dangling;
    EXPECT_EQ(dir.Read("currency.xml"), kNew) << dangling;
    EXPECT_EQ(FolderEntries(dir.path()), std::set<std::string>{"currency.xml"}) << dangling;
    EXPECT_EQ(std::filesystem::exists(elsewhere.File("mine.txt")), !dangling);
    if (!dangling) {
      EXPECT_EQ(elsewhere.Read("mine.txt"), kOld);
    }
  }
}

TEST(AtomicFileWriter, somethingOtherThanAFileAtTheNameIsNotReplaced) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("currency.xml").c_str(), 0644), 0);
  EXPECT_EQ(platform::ReplaceProgramFile(dir.devicePath() + u"\\currency.xml", kNew).failed, ReplaceStep::NotRegular);
  EXPECT_TRUE(std::filesystem::is_fifo(dir.File("currency.xml")));
  EXPECT_EQ(FolderEntries(dir.path()), std::set<std::string>{"currency.xml"}) << "nothing is made beside it";
}

TEST(AtomicFileWriter, emptyContentGivesAnEmptyFile) {
  TempDir dir;
  dir.Write("currency.xml", kOld);
  EXPECT_EQ(ReplaceStep::None, platform::ReplaceProgramFile(dir.devicePath() + u"\\currency.xml", "").failed);
  EXPECT_EQ(dir.Read("currency.xml"), "");
}

struct FailureCase {
  const char* name;
  Step step;
  int error;
  std::size_t bytesBeforeFailure;
  ReplaceStep result;
};

class StoreFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(StoreFailures, leaveThePreviousFileAsItWas) {
  const FailureCase& row = GetParam();
  TempDir dir;
  dir.Write("currency.xml", kOld);
  testing_support::FailingFileOperations operations(row.step, row.error, row.bytesBeforeFailure);

  EXPECT_EQ(platform::ReplaceProgramFile(dir.devicePath() + u"\\currency.xml", kNew, operations).failed, row.result);
  EXPECT_EQ(dir.Read("currency.xml"), kOld);
  EXPECT_EQ(FolderEntries(dir.path()), std::set<std::string>{"currency.xml"}) << "the new file must be removed";
}

const FailureCase kFailureCases[] = {
    {"readOnlyFolder", Step::Create, EACCES, 0, ReplaceStep::Create},
    {"everyNameTaken", Step::Create, EEXIST, 0, ReplaceStep::Create},
    {"diskFullAtOnce", Step::Write, ENOSPC, 0, ReplaceStep::Write},
    {"diskFullHalfWay", Step::Write, ENOSPC, 10, ReplaceStep::Write},
    {"flushFails", Step::Sync, EIO, 0, ReplaceStep::Sync},
    {"closeReportsALateError", Step::Close, EDQUOT, 0, ReplaceStep::Close},
    {"renameFails", Step::Rename, EXDEV, 0, ReplaceStep::Rename},
};
INSTANTIATE_TEST_SUITE_P(Table, StoreFailures, ::testing::ValuesIn(kFailureCases), testing_support::ParamName());

// What a busy system does to a writer: the first name is taken, and every
// write is first interrupted and then takes only a few bytes.
class BusyFileOperations : public FileOperations {
 public:
  // The first name is refused without touching the disk; later ones really are created.
  int CreateNew(const std::string& path, mode_t mode) override {
    if (creates_++ == 0) {
      errno = EEXIST;
      return -1;
    }
    return FileOperations::CreateNew(path, mode);
  }
  ssize_t Write(int fd, const char* data, std::size_t size) override {
    // The flag is flipped and then tested. It starts false, so the first call fails with EINTR,
    // the second writes, the third fails again, and so on.
    if (interrupt_ = !interrupt_; interrupt_) {
      errno = EINTR;
      return -1;
    }
    // With 3 bytes at most, the 50 bytes of kNew take at least 17 writes that succeed, each after
    // an interrupted one. The writer must go on from the count returned and repeat a write after
    // EINTR, or the stored list would be short or garbled.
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
  EXPECT_EQ(ReplaceStep::None,
            platform::ReplaceProgramFile(dir.devicePath() + u"\\currency.xml", kNew, operations).failed);
  EXPECT_EQ(dir.Read("currency.xml"), kNew);
  EXPECT_EQ(FolderEntries(dir.path()), std::set<std::string>{"currency.xml"});
}

TEST(AtomicFileWriter, aFolderThatCannotBeFlushedStillGetsTheNewFile) {
  TempDir dir;
  dir.Write("currency.xml", kOld);
  testing_support::FailingFileOperations operations(Step::SyncFolder, EINVAL);
  EXPECT_EQ(ReplaceStep::None,
            platform::ReplaceProgramFile(dir.devicePath() + u"\\currency.xml", kNew, operations).failed);
  EXPECT_EQ(dir.Read("currency.xml"), kNew);
}

TEST(AtomicFileWriter, aMissingFolderOrAFolderInTheWayFails) {
  TempDir dir;
  EXPECT_EQ(platform::ReplaceProgramFile(dir.devicePath() + u"\\missing\\currency.xml", kNew).failed,
            ReplaceStep::Create);
  EXPECT_TRUE(FolderEntries(dir.path()).empty());

  std::filesystem::create_directory(dir.File("currency.xml"));
  EXPECT_EQ(platform::ReplaceProgramFile(dir.devicePath() + u"\\currency.xml", kNew).failed, ReplaceStep::NotRegular);
  EXPECT_EQ(FolderEntries(dir.path()), std::set<std::string>{"currency.xml"});
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("currency.xml")));
}

}  // namespace
