// SPDX-License-Identifier: GPL-3.0-or-later
// PerformGet for the program: the real one lives in the HTTP client module,
// which is loaded on the first request. A module that cannot be loaded (it
// or libcurl is missing) fails that request, with the reason on standard
// error, and is tried again on the next.
#include <cstdio>
#include <mutex>

#include "platform/http/CurlModule.h"
#include "platform/module/ModuleLoader.h"
#include "platform/types/PlatformServices.h"

namespace platform {

namespace {

std::mutex g_moduleMutex;
const HttpModuleEntry* g_module = nullptr;
std::string g_modulePath;  // the file g_module came from

// The module beside the running program, unless the installed services name
// another.
std::string ModulePath() {
  if (const auto& named = InstalledServices().httpModulePath) return *named;
  return ModuleBesideProgram(kHttpModuleFileName);
}

const HttpModuleEntry* LoadedModule() {
  std::lock_guard lock(g_moduleMutex);
  const std::string path = ModulePath();
  if (g_module != nullptr && path == g_modulePath) return g_module;
  g_module = nullptr;
  std::string problem;
  const auto* entry =
      static_cast<const HttpModuleEntry*>(LoadModuleEntry(path, kHttpModuleSymbol, "HTTP client", problem));
  if (entry != nullptr && entry->performGet == nullptr) problem = path + " is not the HTTP client module";
  if (entry == nullptr || entry->performGet == nullptr) {
    std::fprintf(stderr, "tarvelo: %s\n", problem.c_str());
    return nullptr;
  }
  g_module = entry;
  g_modulePath = path;
  return g_module;
}

}  // namespace

bool PerformGet(const GetRequest& request, std::deque<std::string>& body) {
  body.clear();
  const HttpModuleEntry* module = LoadedModule();
  return module != nullptr && module->performGet(request, body);
}

}  // namespace platform
