// SPDX-License-Identifier: GPL-3.0-or-later
// The judgement before a module is loaded: exactly the recorded file, in
// folders that no other user may change, up to the program's folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/module/ModuleCheck.h"
#include "platform/module/Sha256.h"
#include "support/ParamName.h"
#include "support/TempDir.h"

namespace {

using testing_support::TempDir;

// ---- the digest

struct DigestCase {
  const char* name;
  std::string input;
  const char* sha256;
};

// Lets GoogleTest show a case by its name; the default would print the input too, a million bytes
// in the longest case.
void PrintTo(const DigestCase& c, std::ostream* os) { *os << c.name; }

class Sha256Digest : public ::testing::TestWithParam<DigestCase> {};

TEST_P(Sha256Digest, matchesTheStandardsVectorsWholeAndInPieces) {
  EXPECT_EQ(platform::Sha256Hex(GetParam().input), GetParam().sha256);
  // Pieces of 1, 2, 3 ... bytes cross every block boundary differently.
  platform::Sha256 pieces;
  const std::string& input = GetParam().input;
  // The offset grows by the step just used, then the step grows by one: pieces start at 0, 1, 3, 6
  // and so on. For 56 bytes ten pieces cover 55, and the eleventh is cut by std::min to the last
  // byte. An empty input makes no Update call, so FinishHex must also work on a fresh object.
  for (std::size_t at = 0, step = 1; at < input.size(); at += step, ++step) {
    pieces.Update(input.data() + at, std::min(step, input.size() - at));
  }
  EXPECT_EQ(pieces.FinishHex(), GetParam().sha256);
}

// SHA-256 pads with at least one marker byte and an eight-byte length: 55 + 9 fills a 64-byte
// block exactly, while 56 + 9 = 65 spills into a second one.
INSTANTIATE_TEST_SUITE_P(
    Vectors, Sha256Digest,
    ::testing::Values(DigestCase{"empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
                      DigestCase{"abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
                      DigestCase{"twoBlocks", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                                 "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
                      DigestCase{"fiftyFiveBytesFillOneBlock", std::string(55, 'a'),
                                 "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
                      DigestCase{"fiftySixBytesNeedTwo", std::string(56, 'a'),
                                 "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
                      DigestCase{"aMillionAs", std::string(1000000, 'a'),
                                 "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"}),
    testing_support::ParamName());

// ---- the module file and its folders

// The "module" is the three bytes "abc", recorded under its name.
constexpr platform::BuiltModule kRecord{"tarvelo-x.so", 3,
                                        "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"};

// The member order matters: each path is initialised from the member declared above it, and the
// constructor body writes the file once all three exist. Tests use it as const, and the changes
// act on the disk, not on these strings.
struct Layout {
  TempDir top;  // the program's folder
  std::string modules = top.path() + "/lib/modules";
  std::string module = modules + "/tarvelo-x.so";
  Layout() {
    std::filesystem::create_directories(modules);
    top.Write("lib/modules/tarvelo-x.so", "abc");
  }
};

struct RefusalCase {
  const char* name;
  // Runs on the finished layout just before the check, so each case states only how it departs
  // from an admissible module.
  std::function<void(const Layout&)> change;
  const char* refusal;  // "" : loaded
  bool needsRoot = false;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class ModuleRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ModuleRefusal, admitsOnlyTheRecordedFileInFoldersNoOtherUserCanChange) {
  // Checked before the layout is built, since chown to another user fails for an ordinary one. The
  // case is then reported as skipped, not failed.
  if (GetParam().needsRoot && ::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  const Layout layout;
  GetParam().change(layout);
  // The one record is passed as a pointer and a count. The effective user who just created the
  // files is given as the owner, so the unchanged layout passes the ownership check.
  const std::string refusal = platform::ModuleRefusal(layout.module, {&kRecord, 1}, layout.top.path(), ::geteuid());
  // An empty expectation needs its own exact comparison: find("") succeeds at position 0 of every
  // string, so the search below would accept a refusal.
  if (*GetParam().refusal == '\0') {
    EXPECT_EQ(refusal, "");
  } else {
    EXPECT_NE(refusal.find(GetParam().refusal), std::string::npos) << refusal;
  }
}

// A fatal assertion needs a function returning void and leaves only that function. After a failed
// chmod the calling test therefore continues.
void Chmod(const std::string& path, mode_t mode) { ASSERT_EQ(::chmod(path.c_str(), mode), 0); }

// The two changed-content cases differ on purpose: "ab" already departs from the recorded size of
// 3, while "abd" keeps the size and can be told apart only by its digest.
INSTANTIATE_TEST_SUITE_P(
    Files, ModuleRefusal,
    ::testing::Values(
        RefusalCase{"theRecordedFile", [](const Layout&) {}, ""},
        RefusalCase{"missing", [](const Layout& l) { std::filesystem::remove(l.module); }, "No such file"},
        RefusalCase{"aFolder",
                    [](const Layout& l) {
                      // The file has to go first, because a directory cannot be created under a
                      // name that a file still holds.
                      std::filesystem::remove(l.module);
                      std::filesystem::create_directory(l.module);
                    },
                    "is not a regular file"},
        RefusalCase{"cutShort", [](const Layout& l) { l.top.Write("lib/modules/tarvelo-x.so", "ab"); },
                    "is not the module built with this program"},
        RefusalCase{"sameSizeOtherBytes", [](const Layout& l) { l.top.Write("lib/modules/tarvelo-x.so", "abd"); },
                    "is not the module built with this program"},
        RefusalCase{"aLinkToTheRecordedFileIsFollowed",
                    [](const Layout& l) {
                      // The rename frees the name that the link then takes. The target is now
                      // called tarvelo-y.so yet the module is admitted, so the record is looked up
                      // by the name asked for, not by the link's target.
                      std::filesystem::rename(l.module, l.modules + "/tarvelo-y.so"),
                          std::filesystem::create_symlink(l.modules + "/tarvelo-y.so", l.module);
                    },
                    ""},
        RefusalCase{"fileOthersMayWrite", [](const Layout& l) { Chmod(l.module, 0666); },
                    "tarvelo-x.so can be written by other users"},
        RefusalCase{"folderOthersMayWrite", [](const Layout& l) { Chmod(l.modules, 0777); },
                    "/lib/modules can be written by other users"},
        RefusalCase{"folderAboveOthersMayWrite", [](const Layout& l) { Chmod(l.top.path() + "/lib", 0777); },
                    "/lib can be written by other users"},
        RefusalCase{"programFolderOthersMayWrite", [](const Layout& l) { Chmod(l.top.path(), 0777); },
                    "can be written by other users"},
        RefusalCase{"linkIntoAFolderOthersMayWrite",
                    [](const Layout& l) {
                      std::filesystem::create_directory(l.top.path() + "/open");
                      // The mode is set separately because the umask would mask a mode given at
                      // creation, while chmod applies 0777 as written.
                      Chmod(l.top.path() + "/open", 0777);
                      std::filesystem::rename(l.module, l.top.path() + "/open/tarvelo-x.so");
                      // The link itself lies in a folder with proper permissions. The expected
                      // refusal names /open, so the folders of the real file must be checked as
                      // well.
                      std::filesystem::create_symlink(l.top.path() + "/open/tarvelo-x.so", l.module);
                    },
                    "/open can be written by other users"},
        RefusalCase{"fileOfAnotherUser", [](const Layout& l) { ASSERT_EQ(::chown(l.module.c_str(), 65534, 65534), 0); },
                    "belongs to user 65534, neither root nor the program's owner", true},
        RefusalCase{"folderOfAnotherUser",
                    [](const Layout& l) { ASSERT_EQ(::chown(l.modules.c_str(), 65534, 65534), 0); },
                    "belongs to user 65534", true}),
    testing_support::ParamName());

TEST(ModuleRefusalRecords, aFileTheBuildDidNotRecordIsNoModule) {
  const Layout layout;
  // Size and digest equal those of the real record, so only the differing name can cause the
  // refusal.
  constexpr platform::BuiltModule kOther{"tarvelo-z.so", 3, kRecord.sha256};
  EXPECT_NE(platform::ModuleRefusal(layout.module, {&kOther, 1}, layout.top.path(), ::geteuid())
                .find("tarvelo-x.so is not a module of this program"),
            std::string::npos);
}

// Folders above the program's own are not the program's to judge: a module
// of a program installed below /tmp is still loaded.
TEST(ModuleRefusalTop, theWalkEndsAtTheProgramsFolder) {
  const Layout layout;
  Chmod(layout.top.path(), 0777);
  // The walk is told to end at /lib, one level below the folder just opened to everyone. The same
  // mode on the same folder is refused in the table above, where that folder is the end of the
  // walk.
  EXPECT_EQ(platform::ModuleRefusal(layout.module, {&kRecord, 1}, layout.top.path() + "/lib", ::geteuid()), "");
}

}  // namespace
