// SPDX-License-Identifier: GPL-3.0-or-later
// The temporary files of a store: names nobody can take in advance, and the
// leftovers of killed writers cleaned up by the next store, and only those.
#include "platform/files/TemporaryFiles.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/files/AtomicFileWriter.h"
#include "support/TempDir.h"

namespace {

using platform::FileOperations;
using platform::ReplaceStep;
using testing_support::FolderEntries;
using testing_support::TempDir;

const std::string kNew = "<list>the new list</list>";

// The pid of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

void MakeOld(const std::string& path) {
  const std::time_t twoDaysAgo = std::time(nullptr) - 2 * 24 * 60 * 60;
  const struct timespec times[2] = {{twoDaysAgo, 0}, {twoDaysAgo, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST(TemporaryFiles, aStoreRemovesTheLeftoversOfEndedWritersAndKeepsEverythingElse) {
  const std::string ended = std::to_string(EndedProcess());
  const std::string running = std::to_string(::getppid());
  const std::string self = std::to_string(::getpid());
  TempDir dir;
  dir.Write("currency.xml", "<list>old</list>");
  const std::vector<std::string> removed = {
      ".currency.xml.new-" + ended + "-0123456789abcdef",
      ".currency.xml.new-" + ended + "-4-0",                 // the naming of earlier versions
      ".currency.xml.new-" + running + "-fedcba9876543210",  // made old below
  };
  const std::vector<std::string> kept = {
      ".currency.xml.new-" + running + "-0123456789abcdef",  // its writer may be writing it now
      ".currency.xml.new-" + self + "-0123456789abcdef",
      ".default.xml.new-" + ended + "-0123456789abcdef",   // another file's
      ".currency.xml.new-" + ended + "-0123456789ABCDEF",  // not quite the naming
      ".currency.xml.new-" + ended + "-notours",
      ".currency.xml.new-" + ended,
      ".currency.xml.new-0-0123456789abcdef",
      "currency.xml.new-" + ended + "-0123456789abcdef",
      "notes.txt",
  };
  // Another user's leftover in a shared folder is theirs to clean up; only
  // root can make one here.
  std::vector<std::string> keptNames = kept;
  const std::string othersName = ".currency.xml.new-" + ended + "-00112233445566ff";
  if (::geteuid() == 0) keptNames.push_back(othersName);
  for (const auto& name : removed) dir.Write(name, "partial");
  for (const auto& name : keptNames) dir.Write(name, "someone's");
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(dir.File(othersName).c_str(), 65534, 65534), 0);
  }
  MakeOld(dir.File(removed.back()));
  std::filesystem::create_directory(dir.File(".currency.xml.new-" + ended + "-aaaaaaaaaaaaaaaa"));

  ASSERT_EQ(platform::ReplaceProgramFile(dir.devicePath() + u"\\currency.xml", kNew).failed, ReplaceStep::None);

  std::set<std::string> expected(keptNames.begin(), keptNames.end());
  expected.insert("currency.xml");
  expected.insert(".currency.xml.new-" + ended + "-aaaaaaaaaaaaaaaa");  // a folder is never ours
  EXPECT_EQ(FolderEntries(dir.path()), expected);
  EXPECT_EQ(dir.Read("currency.xml"), kNew);
  for (const auto& name : keptNames) EXPECT_EQ(dir.Read(name), "someone's") << name;
}

TEST(TemporaryFiles, namesCarryThePidAndAFreshRandomPart) {
  const std::regex form("/some/folder/\\.currency\\.xml\\.new-" + std::to_string(::getpid()) + "-[0-9a-f]{16}");
  std::set<std::string> names;
  for (int i = 0; i < 20; ++i) {
    const std::string name = platform::NewTemporaryName("/some/folder/currency.xml");
    EXPECT_TRUE(std::regex_match(name, form)) << name;
    names.insert(name);
  }
  EXPECT_EQ(names.size(), 20u);
}

// Another user of a shared folder creates each name the store is about to
// use, just before the store does.
class NameSquatter : public FileOperations {
 public:
  int CreateNew(const std::string& path, mode_t mode) override {
    if (taken.size() < 3) {
      const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
      if (fd >= 0) {
        (void)!::write(fd, "squatter", 8);
        ::close(fd);
      }
      taken.push_back(path);
    }
    return FileOperations::CreateNew(path, mode);
  }
  std::vector<std::string> taken;
};

TEST(TemporaryFiles, namesTakenInAdvanceDoNotStopTheStoreAndAreLeftAlone) {
  TempDir dir;
  dir.Write("currency.xml", "<list>old</list>");
  NameSquatter squatter;
  ASSERT_EQ(platform::ReplaceProgramFile(dir.devicePath() + u"\\currency.xml", kNew, squatter).failed,
            ReplaceStep::None);
  EXPECT_EQ(dir.Read("currency.xml"), kNew);
  ASSERT_EQ(squatter.taken.size(), 3u);
  std::set<std::string> expected{"currency.xml"};
  for (const auto& path : squatter.taken) {
    const std::string name = std::filesystem::path(path).filename().string();
    EXPECT_EQ(dir.Read(name), "squatter");
    expected.insert(name);
  }
  EXPECT_EQ(FolderEntries(dir.path()), expected) << "each attempt takes a new name";
}

}  // namespace
