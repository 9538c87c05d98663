// SPDX-License-Identifier: GPL-3.0-or-later
// The program folder as two places seen as one, through the file services
// the program calls: an installed folder holding what was shipped, and the
// user's data folder receiving what the program writes.
#include "platform/files/ProgramFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "data/ServicesScope.h"
#include "platform/files/AtomicFileWriter.h"
#include "platform/files/DevicePath.h"
#include "platform/files/FileAccess.h"
#include "platform/files/ProgramLocation.h"
#include "platform/text/Utf.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDataHome.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using platform::ReplaceStep;
using testing_support::FolderEntries;
using testing_support::ScopedEnvironment;
using testing_support::TempDataHome;
using testing_support::TempDir;

// What a file service reads at `path`: its bytes, or "(none)".
std::string ReadThrough(const std::u16string& path) {
  // Existence is tested before opening, so a missing file and one that exists but cannot be opened
  // give different marks in a failed test.
  if (!platform::PathExists(path)) return "(none)";
  auto file = platform::ReadableFile::Open(path);
  if (!file) return "(unopened)";
  std::string bytes(file->Size(), '\0');
  // The buffer is sized from the file, then cut to the count that Read returns, so a short read
  // leaves no zero bytes at the end.
  bytes.resize(file->Read(bytes.data(), bytes.size()));
  return bytes;
}

// A program installed in a folder of its own, as a package installs it.
class ProgramFolder : public ::testing::Test {
 protected:
  void SetUp() override { installed.Write("default.xml", "shipped default"); }
  // One test takes the write permission off this folder. It is given back here, before the members
  // are destroyed, because an ordinary user cannot delete entries from a folder without it.
  void TearDown() override { ::chmod(installed.path().c_str(), 0755); }
  std::u16string InProgramFolder(std::u16string_view name) const {
    return installed.devicePath() + u"\\" + std::u16string(name);
  }

  // The order of these members matters: services names a path inside installed, so installed must
  // be built first, and the scope ends before either folder goes away.
  TempDir installed;
  TempDataHome user;
  // No file called tarvelo is ever written. The path alone tells the services which folder counts
  // as the program's.
  ServicesScope services{
      platform::PlatformServices{}.With(&platform::PlatformServices::programPath, installed.File("tarvelo"))};
};

TEST_F(ProgramFolder, readsOfTheCurrentListLookInTheUsersFolderFirst) {
  // The same name is read at each step below, so a changed result can come only from which of the
  // two folders holds the file.
  const std::u16string current = InProgramFolder(u"currency.xml");
  EXPECT_EQ(ReadThrough(current), "(none)");

  installed.Write("currency.xml", "installed current");
  EXPECT_EQ(ReadThrough(current), "installed current") << "none of the user's own: the installed one";

  user.Write("currency.xml", "user's current");
  EXPECT_EQ(ReadThrough(current), "user's current");

  // default.xml is the reverse case: a copy in the user's folder must not hide the installed one,
  // unlike currency.xml.
  user.Write("default.xml", "a stray default");
  EXPECT_EQ(ReadThrough(InProgramFolder(u"default.xml")), "shipped default") << "what ships is read where it ships";
}

TEST_F(ProgramFolder, writesGoToTheUsersFolderWhichIsMadeAsNeeded) {
  installed.Write("currency.xml", "installed current");
  // With mode 0555 an ordinary user cannot create or rename anything here, so a write aimed at the
  // installed folder would fail. Root is not held back by the mode, which is why the folder's
  // content is compared as well.
  ASSERT_EQ(::chmod(installed.path().c_str(), 0555), 0);
  ASSERT_FALSE(fs::exists(user.Folder()));

  ASSERT_EQ(platform::ReplaceProgramFile(InProgramFolder(u"currency.xml"), "downloaded").failed, ReplaceStep::None);
  EXPECT_EQ(user.Read("currency.xml"), "downloaded");
  // The exact set of entries also shows that no temporary file stays behind after the replacement.
  EXPECT_EQ(FolderEntries(user.Folder()), std::set<std::string>{"currency.xml"});
  // The mask drops bits such as set-group-ID, leaving 0700: the new folder is open to its owner
  // alone.
  EXPECT_EQ(fs::status(user.Folder()).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(FolderEntries(installed.path()), (std::set<std::string>{"currency.xml", "default.xml"}));
  EXPECT_EQ(installed.Read("currency.xml"), "installed current");
  EXPECT_EQ(ReadThrough(InProgramFolder(u"currency.xml")), "downloaded");
}

TEST_F(ProgramFolder, aDeleteRemovesOnlyTheUsersCopy) {
  installed.Write("currency.xml", "installed current");
  user.Write("currency.xml", "user's current");

  EXPECT_NO_THROW(platform::RemoveFile(InProgramFolder(u"currency.xml")));
  EXPECT_FALSE(fs::exists(user.File("currency.xml")));
  EXPECT_EQ(installed.Read("currency.xml"), "installed current");
  EXPECT_EQ(ReadThrough(InProgramFolder(u"currency.xml")), "installed current");
  // The name still reads as the installed copy at this point, yet removal throws: a delete does
  // not fall back to the installed folder as a read does.
  EXPECT_THROW(platform::RemoveFile(InProgramFolder(u"currency.xml")), platform::CFileException)
      << "no copy of the user's is left to remove";
}

// The program folder however the program names it; any other folder is used
// as it is named.
TEST_F(ProgramFolder, theSameFolderByAnotherNameIsMappedAndOthersAreNot) {
  TempDir elsewhere;
  // The link lives outside the program folder, so its text shares nothing with the installed path.
  // It matches only if links are resolved.
  const std::string link = elsewhere.File("link-to-program");
  ASSERT_EQ(::symlink(installed.path().c_str(), link.c_str()), 0);
  const struct {
    const char* name;
    std::u16string folder;
    bool mapped;
  } cases[] = {
      {"as the program names it", installed.devicePath(), true},
      {"with a trailing separator", installed.devicePath() + u"\\", true},
      {"with forward slashes", platform::FromUtf8(installed.path()), true},
      {"through a link", platform::ToDevicePath(link), true},
      {"a folder of the user's choice", elsewhere.devicePath(), false},
  };
  for (const auto& c : cases) {
    // The row with a trailing separator gives two backslashes in a row here, and the row with
    // forward slashes gives a path of mixed separators. Both must still be recognised.
    const std::u16string path = c.folder + u"\\currency.xml";
    // The row's own name is what gets written, so the read below cannot be satisfied by content
    // from another row.
    ASSERT_EQ(platform::ReplaceProgramFile(path, c.name).failed, ReplaceStep::None) << c.name;
    EXPECT_EQ(fs::exists(user.File("currency.xml")), c.mapped) << c.name;
    EXPECT_EQ(fs::exists(installed.File("currency.xml")), false) << c.name;
    EXPECT_EQ(fs::exists(elsewhere.File("currency.xml")), !c.mapped) << c.name;
    EXPECT_EQ(ReadThrough(path), c.name) << c.name;
    // The rows share one fixture. Removing the file by the same name it was written with leaves
    // each folder without it for the next row.
    platform::RemoveFile(path);
    EXPECT_EQ(ReadThrough(path), "(none)") << c.name;
  }
}

TEST(UserDataFolder, followsTheBaseDirectoryRules) {
  TempDir home;
  const struct {
    const char* name;
    // An empty optional removes the variable, which is a different case from setting it to "",
    // though both must lead to the folder under HOME.
    std::optional<std::string> dataHome;
    std::string expected;
  } cases[] = {
      {"XDG_DATA_HOME set", "/srv/data", "/srv/data/tarvelo"},
      {"XDG_DATA_HOME unset", std::nullopt, home.path() + "/.local/share/tarvelo"},
      {"XDG_DATA_HOME empty", "", home.path() + "/.local/share/tarvelo"},
      {"XDG_DATA_HOME relative", "data", home.path() + "/.local/share/tarvelo"},
  };
  const ScopedEnvironment homeVariable("HOME", home.path());
  for (const auto& c : cases) {
    const ScopedEnvironment dataHome("XDG_DATA_HOME", c.dataHome);
    EXPECT_EQ(platform::UserDataFolder(), c.expected) << c.name;
  }
}

// The download then stays unstored, as one whose new file could not be made.
TEST_F(ProgramFolder, aUsersFolderThatCannotBeMadeFailsTheWriteAndChangesNothing) {
  // /dev/null is not a folder, so nothing can be created below it, not even by root.
  const ScopedEnvironment dataHome("XDG_DATA_HOME", "/dev/null/no-folder-here");
  installed.Write("currency.xml", "installed current");
  // The failure is reported at the Inspect step, and the installed copy is not used as a second
  // choice for the write.
  EXPECT_EQ(platform::ReplaceProgramFile(InProgramFolder(u"currency.xml"), "downloaded").failed, ReplaceStep::Inspect);
  EXPECT_EQ(installed.Read("currency.xml"), "installed current");
  EXPECT_EQ(ReadThrough(InProgramFolder(u"currency.xml")), "installed current");
}

}  // namespace
