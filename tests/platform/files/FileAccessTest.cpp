// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/FileAccess.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/files/DevicePath.h"
#include "support/TempDir.h"

namespace {

using testing_support::TempDir;

TEST(DevicePath, backslashesBecomeSlashesAtTheBoundary) {
  EXPECT_EQ(platform::ToNativePath(u"\\home\\user\\rates\\currency.xml"), "/home/user/rates/currency.xml");
  EXPECT_EQ(platform::ToNativePath(u"/mixed\\sep/file"), "/mixed/sep/file");
  EXPECT_EQ(platform::ToDevicePath("/opt/t\xC3\xA4r/bin"), u"\\opt\\t\u00E4r\\bin");
}

TEST(FileAccess, existenceSizeAndWholeReads) {
  TempDir dir;
  dir.Write("list.xml", std::string("abc\0def", 7));
  const std::u16string file = dir.devicePath() + u"\\list.xml";

  EXPECT_TRUE(platform::PathExists(file));
  EXPECT_TRUE(platform::PathExists(dir.devicePath()));
  EXPECT_FALSE(platform::PathExists(dir.devicePath() + u"\\missing.xml"));

  auto opened = platform::ReadableFile::Open(file);
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->Size(), 7u);
  char buffer[16] = {};
  EXPECT_EQ(opened->Read(buffer, sizeof buffer), 7u);
  EXPECT_EQ(std::string(buffer, 7), std::string("abc\0def", 7));
}

TEST(FileAccess, foldersAndMissingFilesDoNotOpen) {
  TempDir dir;
  EXPECT_FALSE(platform::ReadableFile::Open(dir.devicePath()));
  EXPECT_FALSE(platform::ReadableFile::Open(dir.devicePath() + u"\\missing"));
}

TEST(FileAccess, removeRaisesOnFailure) {
  TempDir dir;
  dir.Write("gone.xml", "x");
  EXPECT_NO_THROW(platform::RemoveFile(dir.devicePath() + u"\\gone.xml"));
  EXPECT_FALSE(platform::PathExists(dir.devicePath() + u"\\gone.xml"));
  EXPECT_THROW(platform::RemoveFile(dir.devicePath() + u"\\gone.xml"), platform::CFileException);
}

}  // namespace
