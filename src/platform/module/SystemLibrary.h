// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A library of the system loaded when the program first needs it, not at
// start. It is named by its soname alone, so the dynamic loader finds it as
// it finds the libraries that the program itself links: in its own trusted
// folders and cache, never in the current folder. It stays loaded.

#include <string>

namespace platform {

// The library's handle, loading it first when needed; null with `problem`
// in words for standard error when it cannot be loaded.
void* LoadSystemLibrary(const std::string& soname, std::string& problem);

// The function `name` of a loaded library; null with `problem` when the
// library has no such function.
void* SystemLibraryFunction(void* library, const char* name, std::string& problem);

}  // namespace platform
