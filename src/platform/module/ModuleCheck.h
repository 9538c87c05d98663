// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether a module file may be loaded. dlopen runs a library's constructors
// before the program can look at it, and maps it so that a file cut short
// kills the process with SIGBUS; so the file is judged first, and only one
// that is exactly a module built with the program, in folders that no other
// user can change, is handed to the loader.

#include <sys/types.h>

#include <span>
#include <string>

#include "platform/module/BuiltModules.h"

namespace platform {

// Why the module at `path` must not be loaded, in words for standard error
// ("<path>: No such file or directory", "<path> is not the module built with
// this program", ...), or "" when it may be. It may when:
// - it is a regular file whose size and SHA-256 are those recorded in
//   `built` for its file name;
// - it and every folder from its own up to `topFolder` (up to the root when
//   `topFolder` is not above it) belong to root or to `owner` and cannot be
//   written by other users, as the dynamic loader's secure mode asks of the
//   libraries it loads into a privileged program.
std::string ModuleRefusal(const std::string& path, std::span<const BuiltModule> built, const std::string& topFolder,
                          uid_t owner);

// ModuleRefusal for the running program: the modules its build recorded,
// the program's own folder as the top, the program file's owner as owner.
std::string ProgramModuleRefusal(const std::string& path);

}  // namespace platform
