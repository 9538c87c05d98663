// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a module: only the file that was judged is loaded, and a refused
// one never runs a line. The planted library's constructor leaves a mark
// file; every refusal is shown with the mark still missing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/module/ModuleLoader.h"
#include "platform/module/Sha256.h"
#include "support/ParamName.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A library copied under `name` into a program's folder, recorded as the
// module built with it.
struct Program {
  TempDir top;
  std::string modules = top.path() + "/modules";
  std::string fileName;
  std::string bytes;
  std::string sha256;
  std::string mark = top.path() + "/mark";
  testing_support::ScopedEnvironment markVariable{"TARVELO_PLANTED_MARK", mark};

  Program(const std::string& library, std::string name)
      : fileName(std::move(name)), bytes(ReadWhole(library)), sha256(platform::Sha256Hex(bytes)) {
    fs::create_directories(modules);
    Place(modules + "/" + fileName, bytes);
  }

  std::string Module() const { return modules + "/" + fileName; }

  static void Place(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    ::chmod(path.c_str(), 0755);
  }

  const void* Load(const char* symbol, std::string& problem, const std::function<void()>& afterJudgement = {}) const {
    const platform::BuiltModule record{fileName, bytes.size(), sha256};
    const platform::ModuleJudge judge{{&record, 1}, top.path(), ::geteuid()};
    return platform::LoadJudgedModuleEntry(Module(), judge, symbol, "test module", problem, afterJudgement);
  }

  bool Marked() const { return fs::exists(mark); }
};

// Writable by a group that is not root's: the user's own group, or for root
// a group of nobody's.
void OpenToAGroup(const std::string& path) {
  const gid_t group = ::getgid() != 0 ? ::getgid() : 65534;
  ASSERT_EQ(::lchown(path.c_str(), static_cast<uid_t>(-1), group), 0);
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  ASSERT_EQ(::chmod(path.c_str(), (status.st_mode & 07777) | S_IWGRP), 0);
}

struct LoadCase {
  const char* name;
  std::function<void(const Program&)> change;
  const char* refusal;  // "": loaded
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class PlantedModuleLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(PlantedModuleLoad, runsNoLineOfAFileItRefuses) {
  const Program program(TARVELO_PLANTED_MODULE, "tarvelo-planted.so");
  GetParam().change(program);
  std::string problem;
  const void* entry = program.Load("tarvelo_http_module", problem);
  if (*GetParam().refusal == '\0') {
    // The harness itself: a module let through does run, and leaves the mark.
    EXPECT_NE(entry, nullptr) << problem;
    EXPECT_TRUE(program.Marked());
  } else {
    EXPECT_EQ(entry, nullptr);
    EXPECT_NE(problem.find(GetParam().refusal), std::string::npos) << problem;
    EXPECT_FALSE(program.Marked());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, PlantedModuleLoad,
    ::testing::Values(LoadCase{"theRecordedFileLoads", [](const Program&) {}, ""},
                      // Opened as it was before, the FIFO kept the loader waiting for a
                      // writer for ever.
                      LoadCase{"aFifo",
                               [](const Program& p) {
                                 fs::remove(p.Module());
                                 ASSERT_EQ(::mkfifo(p.Module().c_str(), 0644), 0);
                               },
                               "is not a regular file"},
                      LoadCase{"aFileAGroupMayWrite", [](const Program& p) { OpenToAGroup(p.Module()); },
                               "tarvelo-planted.so can be written by group"},
                      LoadCase{"aFolderAGroupMayWrite", [](const Program& p) { OpenToAGroup(p.modules); },
                               "/modules can be written by group"},
                      // The link lies in a folder a group may change; it leads to a
                      // folder nobody else may.
                      LoadCase{"aLinkInAnOpenFolder",
                               [](const Program& p) {
                                 fs::create_directory(p.top.path() + "/safe");
                                 fs::rename(p.Module(), p.top.path() + "/safe/" + p.fileName);
                                 fs::create_symlink(p.top.path() + "/safe/" + p.fileName, p.Module());
                                 OpenToAGroup(p.modules);
                               },
                               "/modules can be written by group"},
                      // The other way round: a safe folder's link into an open one.
                      LoadCase{"aLinkIntoAnOpenFolder",
                               [](const Program& p) {
                                 fs::create_directory(p.top.path() + "/open");
                                 OpenToAGroup(p.top.path() + "/open");
                                 fs::rename(p.Module(), p.top.path() + "/open/" + p.fileName);
                                 fs::create_symlink(p.top.path() + "/open/" + p.fileName, p.Module());
                               },
                               "/open can be written by group"},
                      LoadCase{"aLinkIntoAFolderOthersMayWrite",
                               [](const Program& p) {
                                 fs::create_directory(p.top.path() + "/open");
                                 ASSERT_EQ(::chmod((p.top.path() + "/open").c_str(), 0777), 0);
                                 fs::rename(p.Module(), p.top.path() + "/open/" + p.fileName);
                                 fs::create_symlink(p.top.path() + "/open/" + p.fileName, p.Module());
                               },
                               "/open can be written by other users"}),
    testing_support::ParamName());

// Root's group may write: a system folder kept by an administrators' group
// of root is no other user's.
TEST(ModuleLoadGroups, rootsGroupMayWrite) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a folder to root's group needs root";
  const Program program(TARVELO_QUIET_MODULE, "tarvelo-quiet.so");
  ASSERT_EQ(::chown(program.modules.c_str(), 0, 0), 0);
  ASSERT_EQ(::chmod(program.modules.c_str(), 0775), 0);
  std::string problem;
  EXPECT_NE(program.Load("tarvelo_quiet_module", problem), nullptr) << problem;
}

// The name is swapped for the planted library after the judgement and
// before the load: what is loaded is still the file that was judged.
TEST(ModuleLoadSwap, aFileSwappedInAfterTheJudgementNeverRuns) {
  const Program program(TARVELO_QUIET_MODULE, "tarvelo-quiet.so");
  const std::string planted = program.top.path() + "/planted.so";
  Program::Place(planted, ReadWhole(TARVELO_PLANTED_MODULE));
  std::string problem;
  const void* entry = program.Load("tarvelo_quiet_module", problem, [&] { fs::rename(planted, program.Module()); });
  ASSERT_NE(entry, nullptr) << problem;
  EXPECT_EQ(*static_cast<const int*>(entry), 7);
  EXPECT_EQ(ReadWhole(program.Module()), ReadWhole(TARVELO_PLANTED_MODULE));  // the swap did happen
  EXPECT_FALSE(program.Marked());
}

// A module loaded once is found again by its name without a second judgement.
TEST(ModuleLoadSwap, aSecondRequestFindsTheLoadedModule) {
  const Program program(TARVELO_QUIET_MODULE, "tarvelo-quiet.so");
  std::string problem;
  const void* first = program.Load("tarvelo_quiet_module", problem);
  ASSERT_NE(first, nullptr) << problem;
  int judged = 0;
  EXPECT_EQ(program.Load("tarvelo_quiet_module", problem, [&] { ++judged; }), first);
  EXPECT_EQ(judged, 0);
}

}  // namespace

namespace {

// The name under which one module was loaded never comes to stand for the
// next: each module loaded in turn gives its own entry.
TEST(ModuleLoadTurns, modulesLoadedOneAfterAnotherAreEachTheirOwn) {
  const Program quiet(TARVELO_QUIET_MODULE, "tarvelo-quiet.so");
  const Program planted(TARVELO_PLANTED_MODULE, "tarvelo-planted.so");
  std::string problem;
  ASSERT_NE(quiet.Load("tarvelo_quiet_module", problem), nullptr) << problem;
  EXPECT_NE(planted.Load("tarvelo_http_module", problem), nullptr) << problem;
}

}  // namespace
