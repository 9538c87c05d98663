// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/module/ModuleLoader.h"

#include <dlfcn.h>

#include <map>
#include <mutex>

#include "platform/files/DevicePath.h"
#include "platform/files/ProgramLocation.h"

namespace platform {

namespace {

// The modules this process loaded, by the path they were asked for: each is
// judged once, the first time, and never unloaded.
class LoadedModules {
 public:
  void* Find(const std::string& path) {
    std::lock_guard lock(mutex_);
    const auto found = handles_.find(path);
    return found == handles_.end() ? nullptr : found->second;
  }
  void Add(const std::string& path, void* handle) {
    std::lock_guard lock(mutex_);
    handles_.emplace(path, handle);
  }

 private:
  std::mutex mutex_;
  std::map<std::string, void*> handles_;
};

LoadedModules& Loaded() {
  static LoadedModules loaded;
  return loaded;
}

}  // namespace

std::string ModuleBesideProgram(const std::string& fileName) {
  const std::string program = ExecutableFilePath();
  if (program.empty()) return fileName;
  return FolderOf(program) + "/" + fileName;
}

const void* LoadJudgedModuleEntry(const std::string& path, const ModuleJudge& judge, const char* symbol,
                                  const std::string& what, std::string& problem,
                                  const std::function<void()>& afterJudgement) {
  void* handle = Loaded().Find(path);
  if (handle == nullptr) {
    std::string refusal;
    std::optional<JudgedModule> module = OpenJudgedModule(path, judge.built, judge.topFolder, judge.owner, refusal);
    if (!module) {
      problem = "the " + what + " cannot be loaded: " + refusal;
      return nullptr;
    }
    if (afterJudgement) afterJudgement();
    // The open file that was judged, by its descriptor's name. RTLD_LOCAL: a
    // module's symbols do not leak into the next one loaded.
    handle = dlopen(module->LoaderPath().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      const char* reason = dlerror();
      problem = "the " + what + " cannot be loaded: " + (reason != nullptr ? reason : path);
      return nullptr;
    }
    module->KeepOpen();
    Loaded().Add(path, handle);
  }
  const void* entry = dlsym(handle, symbol);
  if (entry == nullptr) problem = path + " is not the " + what + " module";
  return entry;
}

const void* LoadModuleEntry(const std::string& path, const char* symbol, const std::string& what,
                            std::string& problem) {
  return LoadJudgedModuleEntry(path, ProgramModuleJudge(), symbol, what, problem);
}

}  // namespace platform
