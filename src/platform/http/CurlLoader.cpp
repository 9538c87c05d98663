// SPDX-License-Identifier: GPL-3.0-or-later
// PerformGet for the program: the real one lives in the HTTP client module,
// which is loaded on the first request. A module that cannot be loaded (it
// or libcurl is missing) fails that request, with the reason on standard
// error, and is tried again on the next.
#include "platform/diagnostics/StandardError.h"
#include "platform/http/CurlModule.h"
#include "platform/module/ModuleLoader.h"
#include "platform/types/PlatformServices.h"

namespace platform {

namespace {

// The module beside the running program, unless the installed services name
// another.
std::string ModulePath() {
  if (const auto& named = InstalledServices().httpModulePath) return *named;
  return ModuleBesideProgram(kHttpModuleFileName);
}

// The module's entry, loaded by the first request that asks (the loader
// opens a module once and finds it again after that).
const HttpModuleEntry* LoadedModule(std::string& problem) {
  const std::string path = ModulePath();
  const auto* entry =
      static_cast<const HttpModuleEntry*>(LoadModuleEntry(path, kHttpModuleSymbol, "HTTP client", problem));
  if (entry != nullptr && entry->performGet == nullptr) {
    problem = path + " is not the HTTP client module";
    entry = nullptr;
  }
  if (entry == nullptr) TellStandardError({problem});
  return entry;
}

}  // namespace

bool PerformGet(const GetRequest& request, std::deque<std::string>& body, std::string& failure) {
  body.clear();
  const HttpModuleEntry* module = LoadedModule(failure);
  return module != nullptr && module->performGet(request, body, failure);
}

}  // namespace platform
