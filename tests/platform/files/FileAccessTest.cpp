// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/FileAccess.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "platform/files/DevicePath.h"
#include "support/HostileEntry.h"
#include "support/TempDir.h"

namespace {

using testing_support::TempDir;

// The tests check the file calls against real entries in a temporary folder. Most callers pass
// device paths, UTF-16 with backslashes, which become UTF-8 paths with slashes before the system
// sees them; OpenNative and ModificationTime take native paths as they are. In the other direction
// the two bytes C3 A4 become the single character U+00E4. An open or a time query that fails gives
// an empty result, with the reason in an optional error argument, while RemoveFile throws.
TEST(DevicePath, backslashesBecomeSlashesAtTheBoundary) {
  EXPECT_EQ(platform::ToNativePath(u"\\home\\user\\rates\\currency.xml"), "/home/user/rates/currency.xml");
  EXPECT_EQ(platform::ToNativePath(u"/mixed\\sep/file"), "/mixed/sep/file");
  EXPECT_EQ(platform::ToDevicePath("/opt/t\xC3\xA4r/bin"), u"\\opt\\t\u00E4r\\bin");
}

TEST(FileAccess, existenceSizeAndWholeReads) {
  TempDir dir;
  // The length is given because the literal holds a null character: without it the string would
  // end after "abc". Size and Read must both count all 7 bytes.
  dir.Write("list.xml", std::string("abc\0def", 7));
  const std::u16string file = dir.devicePath() + u"\\list.xml";

  EXPECT_TRUE(platform::PathExists(file));
  // A folder counts as existing, though it does not open as a file.
  EXPECT_TRUE(platform::PathExists(dir.devicePath()));
  EXPECT_FALSE(platform::PathExists(dir.devicePath() + u"\\missing.xml"));

  auto opened = platform::ReadableFile::Open(file);
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->Size(), 7u);
  char buffer[16] = {};
  // The buffer is larger than the file, and Read returns the bytes it got, not the 16 asked for.
  EXPECT_EQ(opened->Read(buffer, sizeof buffer), 7u);
  EXPECT_EQ(std::string(buffer, 7), std::string("abc\0def", 7));
}

// Linux lets a folder be opened for reading, so refusing one takes a check of its own.
TEST(FileAccess, foldersAndMissingFilesDoNotOpen) {
  TempDir dir;
  EXPECT_FALSE(platform::ReadableFile::Open(dir.devicePath()));
  EXPECT_FALSE(platform::ReadableFile::Open(dir.devicePath() + u"\\missing"));
}

// Only a regular file opens, and the open never waits; a link is judged by
// its target. A sparse file opens (its size is for the reader to judge).
class HostileOpen : public ::testing::TestWithParam<testing_support::Hostile> {};

TEST_P(HostileOpen, opensOnlyARegularFile) {
  using testing_support::Hostile;
  TempDir dir;
  TempDir spare;
  const std::string why = testing_support::MakeHostileEntry(GetParam(), dir.File("list.xml"), spare.path(), "abc");
  // A text here says why the entry could not be set up on this system; the case is then skipped,
  // not failed.
  if (!why.empty()) GTEST_SKIP() << why;
  int error = 0;
  const auto file = platform::ReadableFile::OpenNative(dir.File("list.xml"), &error);
  switch (GetParam()) {
    case Hostile::SparseOversize:
      ASSERT_TRUE(file);
      // 1 << 30 is 1 GiB, the length the file claims; nothing of it is read here.
      EXPECT_EQ(file->Size(), std::uint64_t{1} << 30);
      break;
    case Hostile::Unreadable:
      EXPECT_FALSE(file);
      EXPECT_EQ(error, EACCES);
      break;
    case Hostile::Socket:
    case Hostile::LinkToSocket:
      EXPECT_FALSE(file);
      EXPECT_EQ(error, ENXIO);  // a socket does not open at all
      break;
    // The remaining entries are refused for their kind, so the error is kNotRegularFile and not
    // one from the system.
    default: EXPECT_FALSE(file); EXPECT_EQ(error, platform::kNotRegularFile);
  }
  // The device path must lead to the same verdict as the native one.
  EXPECT_EQ(platform::ReadableFile::Open(dir.devicePath() + u"\\list.xml").has_value(), file.has_value());
}

INSTANTIATE_TEST_SUITE_P(Entries, HostileOpen, ::testing::ValuesIn(testing_support::AllHostileEntries()),
                         [](const ::testing::TestParamInfo<testing_support::Hostile>& row) {
                           return std::string(testing_support::HostileName(row.param));
                         });

TEST(FileAccess, aLinkToARegularFileOpens) {
  TempDir dir;
  const std::string target = dir.Write("target.xml", "abc");
  ASSERT_EQ(::symlink(target.c_str(), dir.File("list.xml").c_str()), 0);
  const auto file = platform::ReadableFile::Open(dir.devicePath() + u"\\list.xml");
  ASSERT_TRUE(file);
  // 3 is the size of the target; a link's own size would be the length of the path it holds.
  EXPECT_EQ(file->Size(), 3u);
}

// The time a kept file's freshness is judged by: to the nanosecond, and why
// not when there is none to tell.
TEST(FileAccess, modificationTimeAndWhyThereIsNone) {
  TempDir dir;
  const std::string file = dir.Write("history.xml", "x");
  // UTIME_OMIT leaves the access time alone; only the modification time is set, with a fraction
  // that rounding to coarser units would lose.
  const timespec times[2] = {{0, UTIME_OMIT}, {1700000000, 123456789}};
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0) << errno;
  // Starts at -1, so the 0 expected after success must have been written by the call.
  int error = -1;
  const auto written = platform::ModificationTime(file, &error);
  ASSERT_TRUE(written);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(written->time_since_epoch(), std::chrono::seconds{1700000000} + std::chrono::nanoseconds{123456789});

  EXPECT_FALSE(platform::ModificationTime(dir.File("missing.xml"), &error));
  EXPECT_EQ(error, ENOENT);
  // A path that goes on below a plain file fails with ENOTDIR, which the caller can tell from a
  // file that is merely missing.
  EXPECT_FALSE(platform::ModificationTime(file + "/below", &error));
  EXPECT_EQ(error, ENOTDIR);
}

TEST(FileAccess, removeRaisesOnFailure) {
  TempDir dir;
  dir.Write("gone.xml", "x");
  EXPECT_NO_THROW(platform::RemoveFile(dir.devicePath() + u"\\gone.xml"));
  EXPECT_FALSE(platform::PathExists(dir.devicePath() + u"\\gone.xml"));
  // Removing a file that is already gone is a failure too, not a quiet success.
  EXPECT_THROW(platform::RemoveFile(dir.devicePath() + u"\\gone.xml"), platform::CFileException);
}

}  // namespace
