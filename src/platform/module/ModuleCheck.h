// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether a module file may be loaded. dlopen runs a library's constructors
// before the program can look at it, and maps it so that a file cut short
// kills the process with SIGBUS; so the file is opened once, judged through
// that open file, and only that same file is handed to the loader: a name
// swapped after the judgement changes nothing that is loaded.

#include <sys/types.h>

#include <optional>
#include <span>
#include <string>

#include "platform/module/BuiltModules.h"

namespace platform {

// A module file that passed the judgement, held open. The loader is given
// LoaderPath(), the name of this open file, never the module's own name.
class JudgedModule {
 public:
  explicit JudgedModule(int fd) : fd_(fd) {}
  JudgedModule(JudgedModule&& other) noexcept;
  JudgedModule& operator=(JudgedModule&& other) noexcept;
  JudgedModule(const JudgedModule&) = delete;
  JudgedModule& operator=(const JudgedModule&) = delete;
  ~JudgedModule();

  // "/proc/self/fd/N".
  std::string LoaderPath() const;
  // Keeps the file open for the rest of the process, once it is loaded: the
  // dynamic loader knows a library by the name it was loaded under too, so
  // that name must never come to stand for another file.
  void KeepOpen() { fd_ = -1; }

 private:
  int fd_ = -1;
};

// Opens the module at `path` without blocking and judges what was opened.
// Nothing, with `refusal` in words for standard error ("<path>: No such file
// or directory", "<path> is not the module built with this program", ...),
// unless:
// - what was opened is a regular file whose size and SHA-256 are those
//   recorded in `built` for the name's file name;
// - that file, every folder from the name's own up to `topFolder`, and,
//   where a link led elsewhere, every folder from the opened file's own up
//   to `topFolder` (up to the root when `topFolder` is not above a folder)
//   belong to root or to `owner` and cannot be written by other users, nor
//   by a group other than root's, as the dynamic loader's secure mode asks
//   of the libraries it loads into a privileged program.
std::optional<JudgedModule> OpenJudgedModule(const std::string& path, std::span<const BuiltModule> built,
                                             const std::string& topFolder, uid_t owner, std::string& refusal);

// The refusal of OpenJudgedModule alone, "" when the module may be loaded.
std::string ModuleRefusal(const std::string& path, std::span<const BuiltModule> built, const std::string& topFolder,
                          uid_t owner);

// What the running program judges its modules by: the modules its build
// recorded, the program's own folder as the top, the program file's owner.
struct ModuleJudge {
  std::span<const BuiltModule> built;
  std::string topFolder;
  uid_t owner = 0;
};
ModuleJudge ProgramModuleJudge();

}  // namespace platform
