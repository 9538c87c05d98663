// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/module/ModuleLoader.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include "platform/files/DevicePath.h"
#include "platform/files/ProgramLocation.h"
#include "platform/module/LoadedLibraries.h"

namespace platform {

namespace {

// A loaded module, with the files that its load mapped besides it.
struct LoadedModule {
  void* handle = nullptr;
  std::set<std::string> brought;
};

// The modules this process loaded, by the path they were asked for: each is
// judged once, the first time, until it is unloaded.
class LoadedModules {
 public:
  void* Find(const std::string& path) {
    std::lock_guard lock(mutex_);
    const auto found = modules_.find(path);
    return found == modules_.end() ? nullptr : found->second.handle;
  }
  void Add(const std::string& path, LoadedModule module) {
    std::lock_guard lock(mutex_);
    modules_.emplace(path, std::move(module));
  }
  std::optional<LoadedModule> Take(const std::string& path) {
    std::lock_guard lock(mutex_);
    auto found = modules_.extract(path);
    if (found.empty()) return std::nullopt;
    // What stayed mapped after an earlier unload is mapped already when the
    // module comes again, and is still its own.
    std::set<std::string>& ever = broughtBefore_[path];
    ever.insert(found.mapped().brought.begin(), found.mapped().brought.end());
    found.mapped().brought = ever;
    return std::move(found.mapped());
  }

 private:
  std::mutex mutex_;
  std::map<std::string, LoadedModule> modules_;
  std::map<std::string, std::set<std::string>> broughtBefore_;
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
    // Taken before the judgement: the libcrypto that its digest loads the
    // first time counts as the module's, as it would had the module brought it.
    const std::set<std::string> mappedBefore = LoadedLibraries();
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
    LoadedModule loaded{handle, LoadedLibraries()};
    for (const std::string& file : mappedBefore) loaded.brought.erase(file);
    Loaded().Add(path, std::move(loaded));
  }
  const void* entry = dlsym(handle, symbol);
  if (entry == nullptr) problem = path + " is not the " + what + " module";
  return entry;
}

void UnloadModule(const std::string& path) {
  std::optional<LoadedModule> module = Loaded().Take(path);
  if (!module) return;
  dlclose(module->handle);
  GiveBackCleanPages(module->brought);
}

const void* LoadModuleEntry(const std::string& path, const char* symbol, const std::string& what,
                            std::string& problem) {
  return LoadJudgedModuleEntry(path, ProgramModuleJudge(), symbol, what, problem);
}

}  // namespace platform
