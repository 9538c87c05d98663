// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/module/ModuleLoader.h"

#include <dlfcn.h>

#include "platform/files/DevicePath.h"
#include "platform/files/ProgramLocation.h"
#include "platform/module/ModuleCheck.h"

namespace platform {

std::string ModuleBesideProgram(const std::string& fileName) {
  const std::string program = ExecutableFilePath();
  if (program.empty()) return fileName;
  return FolderOf(program) + "/" + fileName;
}

const void* LoadModuleEntry(const std::string& path, const char* symbol, const std::string& what,
                            std::string& problem) {
  // RTLD_LOCAL: a module's symbols do not leak into the next one loaded. A
  // module already loaded was judged when it was; any other is judged before
  // the loader maps it or runs a line of it.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
  if (handle == nullptr) {
    if (const std::string refusal = ProgramModuleRefusal(path); !refusal.empty()) {
      problem = "the " + what + " cannot be loaded: " + refusal;
      return nullptr;
    }
    handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  }
  if (handle == nullptr) {
    const char* reason = dlerror();
    problem = "the " + what + " cannot be loaded: " + (reason != nullptr ? reason : path);
    return nullptr;
  }
  const void* entry = dlsym(handle, symbol);
  if (entry == nullptr) problem = path + " is not the " + what + " module";
  return entry;
}

}  // namespace platform
