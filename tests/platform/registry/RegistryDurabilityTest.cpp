// SPDX-License-Identifier: GPL-3.0-or-later
// The hive file under damage, locks, unusable places and two programs writing
// at once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "platform/registry/HiveLocation.h"
#include "platform/registry/Registry.h"
#include "platform/registry/RegistryTestSupport.h"
#include "support/ParamName.h"

namespace {

using namespace std::chrono_literals;
using testing_support::GetValue;
using testing_support::HiveLockHolder;
using testing_support::HiveStart;
using testing_support::PutValue;
using testing_support::RawValue;
using testing_support::ScopedEnvironment;
using testing_support::ScopedRegistryWaits;
using testing_support::TempDir;
using testing_support::TempHive;
using testing_support::Utf16Bytes;

// Checks what the registry calls return and what they leave on disk when the hive file is damaged,
// locked, in an unusable place or saved by two processes at once. The tests write with PutValue or
// the raw Reg calls, read back with GetValue, and compare the bytes of the file or folder where
// nothing may change. Parameterised suites supply the variations: a function that damages the
// bytes, one that prepares a place, a set of environment variables or a starting hive.
const std::u16string kKey = u"Software\\Apps\\Orlenby Tarvelo";
// The three characters take 6 bytes and zeros fill the rest up to 260, the length that the direct
// RegSetValueExW call below passes.
const RawValue kOld{REG_SZ, Utf16Bytes(u"old", 260)};
const RawValue kNew{REG_SZ, Utf16Bytes(u"new", 260)};
constexpr std::size_t kPage = 4096;  // SQLite's page size for a new database

// Any failure counts as not opening, a busy hive included, so tests that care about the reason
// call RegOpenKeyExW themselves.
bool KeyOpens() {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kKey.c_str(), 0, 0, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

struct DamageCase {
  const char* name;
  // Takes the bytes of a sound hive and returns those that replace them.
  std::function<std::string(const std::string& sound)> damage;
  // Whether the next save must keep the replaced file as a copy.
  bool movedAside;
};

class DamagedHive : public ::testing::TestWithParam<DamageCase> {
 protected:
  TempHive hive;
};

TEST_P(DamagedHive, readsAsNoKeyAndTheNextSaveKeepsItBesideAFreshHive) {
  // A real save comes first, so that the damage functions have a complete database to cut or
  // alter.
  ASSERT_EQ(PutValue(kKey, u"Value", kOld), ERROR_SUCCESS);
  const std::string damaged = GetParam().damage(hive.ReadFile());
  hive.WriteFile(damaged);

  EXPECT_FALSE(KeyOpens());
  EXPECT_EQ(GetValue(kKey, u"Value"), std::nullopt);
  EXPECT_EQ(hive.ReadFile(), damaged) << "reading must leave the file as it is";

  // Saving, unlike reading, may act on the damage: it has to succeed on a fresh hive and put the
  // old file aside.
  ASSERT_EQ(PutValue(kKey, u"Value", kNew), ERROR_SUCCESS);
  EXPECT_EQ(GetValue(kKey, u"Value"), kNew);
  const auto copies = hive.DamagedCopies();
  if (!GetParam().movedAside) {
    EXPECT_TRUE(copies.empty());
    return;
  }
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_TRUE(std::regex_match(copies[0], std::regex(R"(registry\.sqlite3\.damaged-\d{8}-\d{6})"))) << copies[0];
  std::ifstream in(hive.Folder() + "/" + copies[0], std::ios::binary);
  std::ostringstream kept;
  kept << in.rdbuf();
  // The copy has to match byte for byte, so nothing of the old settings is lost in the move.
  EXPECT_EQ(kept.str(), damaged);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedHive,
    ::testing::Values(
        DamageCase{"garbageBytes", [](const std::string&) { return std::string(3 * kPage, '\x5A'); }, true},
        DamageCase{"textFile", [](const std::string&) { return std::string("Location=\\My Documents\n"); }, true},
        DamageCase{"cutInsideTheHeader", [](const std::string& s) { return s.substr(0, 50); }, true},
        DamageCase{"cutAfterTheFirstPage", [](const std::string& s) { return s.substr(0, kPage + 1000); }, true},
        DamageCase{"pageOverwritten",
                   [](const std::string& s) {
                     // Replaces the second page only, bytes 4096 to 8191, so the first page and
                     // the file's length stay as they were.
                     return s.substr(0, kPage) + std::string(kPage, '\xFF') + s.substr(2 * kPage);
                   },
                   true},
        // The index of the values names another value than its table: a
        // write through it would replace the wrong row. Only the full
        // integrity check sees it.
        DamageCase{"indexDisagreesWithItsTable",
                   [](std::string s) {
                     // Offset 4 is the last letter, so "Value" becomes "Valuf". The search runs
                     // from the end because the case needs the index's copy of the name, not the
                     // table's.
                     s[s.rfind("Value") + 4] = 'f';
                     return s;
                   },
                   true},
        // An empty file is an empty database, not a damaged one.
        DamageCase{"emptyFile", [](const std::string&) { return std::string(); }, false}),
    testing_support::ParamName());

class Durability : public ::testing::Test {
 protected:
  TempHive hive;
};

TEST_F(Durability, eachDamagedHiveKeepsItsOwnCopy) {
  hive.WriteFile(std::string(kPage, '1'));
  ASSERT_EQ(PutValue(kKey, u"Value", kOld), ERROR_SUCCESS);
  hive.WriteFile(std::string(kPage, '2'));
  ASSERT_EQ(PutValue(kKey, u"Value", kNew), ERROR_SUCCESS);
  // Two damaged files in quick succession need two different names. The count goes by the name's
  // prefix, so it accepts any ending that tells them apart.
  EXPECT_EQ(hive.DamagedCopies().size(), 2u);
  EXPECT_EQ(GetValue(kKey, u"Value"), kNew);
}

TEST_F(Durability, aLockedHiveReadsAsBusyAndIsNeitherWrittenNorMoved) {
  ASSERT_EQ(PutValue(kKey, u"Value", kOld), ERROR_SUCCESS);
  const std::string before = hive.ReadFile();
  const ScopedRegistryWaits shortWaits({20ms, 20ms});
  // Opened before the lock is taken, so that a query through an existing handle is tested as well
  // as a new open.
  HKEY opened = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, kKey.c_str(), 0, 0, &opened), ERROR_SUCCESS);
  {
    // The lock is held by a child process, since record locks do not conflict within one process.
    const HiveLockHolder lock(hive.File());
    ASSERT_TRUE(lock.locked());
    // Busy, not "no such key": the caller must not take the values as unset.
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, kKey.c_str(), 0, 0, &key), ERROR_BUSY);
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExW(opened, u"Value", nullptr, nullptr, nullptr, &size), ERROR_BUSY);
    EXPECT_EQ(PutValue(kKey, u"Value", kNew), ERROR_BUSY);
    // Record locks are advisory, so this plain read works while the lock is held.
    EXPECT_EQ(hive.ReadFile(), before);
    EXPECT_TRUE(hive.DamagedCopies().empty());
  }
  RegCloseKey(opened);
  // The save refused above must leave nothing behind: the old value is still there until a new
  // save is made.
  EXPECT_EQ(GetValue(kKey, u"Value"), kOld);
  EXPECT_EQ(PutValue(kKey, u"Value", kNew), ERROR_SUCCESS);
  EXPECT_EQ(GetValue(kKey, u"Value"), kNew);
}

TEST_F(Durability, aFailedFlushKeepsTheValuesForTheClose) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, kKey.c_str(), 0, nullptr, 0, 0, nullptr, &key, nullptr), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExW(key, u"Value", 0, kNew.type, reinterpret_cast<const BYTE*>(kNew.bytes.data()), 260),
            ERROR_SUCCESS);
  {
    const ScopedRegistryWaits shortWaits({20ms, 20ms});
    const HiveLockHolder lock(hive.File());
    ASSERT_TRUE(lock.locked());
    // The flush fails while the value exists only behind the open handle. The lock goes at the end
    // of this block, and the close below must then write what the flush could not.
    EXPECT_EQ(RegFlushKey(key), ERROR_BUSY);
  }
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  EXPECT_EQ(GetValue(kKey, u"Value"), kNew);
}

// Every entry below `root` with its content ("/" for a folder, "|" for
// anything else that is not a regular file, which is never opened).
std::map<std::string, std::string> Tree(const std::string& root) {
  // The map orders entries by path, so two snapshots compare equal whatever order the folder is
  // walked in.
  std::map<std::string, std::string> tree;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    std::string content = entry.is_directory() ? "/" : "|";
    if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      content = bytes.str();
    }
    tree[entry.path().string()] = content;
  }
  return tree;
}

struct UnusableCase {
  const char* name;
  // Prepares the place and returns XDG_CONFIG_HOME.
  std::function<std::string(const TempDir&)> prepare;
};

class UnusablePlace : public ::testing::TestWithParam<UnusableCase> {};

TEST_P(UnusablePlace, writesFailAndReadsFindNoKeyWithoutTouchingAnything) {
  const TempDir dir;
  // The preparation runs here, before the snapshot, so the files it creates belong to the state
  // that must not change.
  const ScopedEnvironment configHome("XDG_CONFIG_HOME", GetParam().prepare(dir));
  const auto before = Tree(dir.path());
  // A handle that is not null beforehand shows that the failed call itself clears it.
  HKEY key = reinterpret_cast<HKEY>(std::uintptr_t{99});
  EXPECT_NE(RegCreateKeyExW(HKEY_LOCAL_MACHINE, kKey.c_str(), 0, nullptr, 0, 0, nullptr, &key, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(key, nullptr);
  EXPECT_FALSE(KeyOpens());
  // Not even a new folder, a lock file or a moved hive may appear after the failed attempt.
  EXPECT_EQ(Tree(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Places, UnusablePlace,
    ::testing::Values(
        // Tests run as root, whom permissions do not stop; a regular file in
        // the way stops everyone.
        UnusableCase{"configHomeBelowARegularFile",
                     [](const TempDir& d) { return d.Write("plain", "text") + "/config"; }},
        UnusableCase{"configHomeIsARegularFile", [](const TempDir& d) { return d.Write("plain", "text"); }},
        UnusableCase{"hiveFolderIsARegularFile",
                     [](const TempDir& d) {
                       // The configuration folder is usable here; only the name of the program's
                       // own folder is taken by a file.
                       std::filesystem::create_directory(d.File("config"));
                       d.Write("config/tarvelo", "text");
                       return d.File("config");
                     }},
        UnusableCase{"hiveIsAFolder",
                     [](const TempDir& d) {
                       std::filesystem::create_directories(d.File("config/tarvelo/registry.sqlite3"));
                       return d.File("config");
                     }},
        // A FIFO at the hive's name or the lock's would hang an open that waits.
        UnusableCase{"hiveIsAFifo",
                     [](const TempDir& d) {
                       std::filesystem::create_directories(d.File("config/tarvelo"));
                       EXPECT_EQ(::mkfifo(d.File("config/tarvelo/registry.sqlite3").c_str(), 0600), 0);
                       return d.File("config");
                     }},
        UnusableCase{"lockIsAFifoBesideADamagedHive",
                     [](const TempDir& d) {
                       std::filesystem::create_directories(d.File("config/tarvelo"));
                       // A save would have to put this damaged file aside. With the lock's name
                       // unusable it must fail and leave the file where it is.
                       d.Write("config/tarvelo/registry.sqlite3", "not a database, but damaged settings");
                       EXPECT_EQ(::mkfifo(d.File("config/tarvelo/registry.lock").c_str(), 0600), 0);
                       return d.File("config");
                     }}),
    testing_support::ParamName());

struct LocationCase {
  const char* name;
  // No value means the variable is unset, which is a different case from an empty string.
  std::optional<std::string> xdgConfigHome, home;
  std::string hive;
};

class HiveLocation : public ::testing::TestWithParam<LocationCase> {};

TEST_P(HiveLocation, followsTheXdgRules) {
  const ScopedEnvironment xdg("XDG_CONFIG_HOME", GetParam().xdgConfigHome);
  const ScopedEnvironment home("HOME", GetParam().home);
  // Only the path is worked out from the environment; the folders named in the cases need not
  // exist.
  EXPECT_EQ(platform::RegistryHivePath(), GetParam().hive);
}

INSTANTIATE_TEST_SUITE_P(
    Environment, HiveLocation,
    ::testing::Values(LocationCase{"configHome", "/cfg", "/home/u", "/cfg/tarvelo/registry.sqlite3"},
                      LocationCase{"unsetUsesHome", std::nullopt, "/home/u",
                                   "/home/u/.config/tarvelo/registry.sqlite3"},
                      LocationCase{"emptyUsesHome", "", "/home/u", "/home/u/.config/tarvelo/registry.sqlite3"},
                      LocationCase{"relativeIsIgnored", "cfg", "/home/u", "/home/u/.config/tarvelo/registry.sqlite3"}),
    testing_support::ParamName());

struct StartCase {
  const char* name;
  HiveStart start;
};

class TwoPrograms : public ::testing::TestWithParam<StartCase> {
 protected:
  TempHive hive;
};

// Two processes, as two copies of the program closing together would be.
TEST_P(TwoPrograms, savingAtTheSameMomentBothFinishWithWholeSaves) {
  // Rounds count from 0, so the last save of each writer carries the number 24.
  constexpr int kRounds = 25;
  // Done before the forks, so both writers meet the same starting file.
  testing_support::PrepareHive(hive, GetParam().start);
  // The pipe is a starting gate. No byte is ever written: when the last write end closes, both
  // waiting reads return together.
  int go[2];
  ASSERT_EQ(::pipe(go), 0);
  auto start = [&go](const std::u16string& writer) {
    const pid_t pid = ::fork();
    // The child closes its inherited write end, or the gate would never open. It leaves through
    // _exit, so the rest of the test and the fixture's destructor run in the parent only.
    if (pid == 0) {
      ::close(go[1]);
      char ignored = 0;
      (void)!::read(go[0], &ignored, 1);  // both wait here until the parent lets go
      ::_exit(testing_support::SaveRounds(writer, kRounds) ? 0 : 1);
    }
    return pid;
  };
  const pid_t first = start(u"A");
  const pid_t second = start(u"B");
  ::close(go[0]);
  ::close(go[1]);
  for (const pid_t pid : {first, second}) {
    // Checked before the wait, because waitpid with -1 would wait for whichever child ends first.
    ASSERT_GT(pid, 0);
    int status = -1;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed";
  }
  // Either writer may have finished last, so the check accepts the final round of both but no
  // mixture.
  EXPECT_TRUE(testing_support::HoldsOneWholeLastSave(hive, GetParam().start, kRounds));
}

INSTANTIATE_TEST_SUITE_P(Starts, TwoPrograms,
                         ::testing::Values(StartCase{"noHive", HiveStart::None},
                                           StartCase{"soundHive", HiveStart::Sound},
                                           StartCase{"damagedHive", HiveStart::Damaged}),
                         testing_support::ParamName());

}  // namespace
