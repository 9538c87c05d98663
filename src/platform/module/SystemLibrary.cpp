// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/module/SystemLibrary.h"

#include <dlfcn.h>

namespace platform {

void* LoadSystemLibrary(const std::string& soname, std::string& problem) {
  // A name with a folder in it would be opened where it points.
  if (soname.empty() || soname.find('/') != std::string::npos) {
    problem = soname + " is not the name of a system library";
    return nullptr;
  }
  // RTLD_LOCAL: its symbols do not take the place of any the program or its
  // modules bind to.
  void* handle = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* reason = dlerror();
    problem = soname + " cannot be loaded: " + (reason != nullptr ? reason : "the loader gave no reason");
  }
  return handle;
}

void* SystemLibraryFunction(void* library, const char* name, std::string& problem) {
  void* function = library != nullptr ? dlsym(library, name) : nullptr;
  if (function == nullptr) problem = std::string("the system library has no function ") + name;
  return function;
}

}  // namespace platform
