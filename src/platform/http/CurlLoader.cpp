// SPDX-License-Identifier: GPL-3.0-or-later
// PerformGet for the program: the real one lives in the HTTP client module,
// which is loaded on the first request. A module that cannot be loaded (it
// or libcurl is missing) fails that request, with the reason on standard
// error, and is tried again on the next.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>

#include "platform/http/CurlModule.h"
#include "platform/types/PlatformServices.h"

namespace platform {

namespace {

std::mutex g_moduleMutex;
const HttpModuleEntry* g_module = nullptr;
std::string g_modulePath;  // the file g_module came from

// The module beside the running program, wherever the program was started
// from, unless the installed services name another.
std::string ModulePath() {
  if (const auto& named = InstalledServices().httpModulePath) return *named;
  char program[4096];
  const ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
  if (length <= 0) return kHttpModuleFileName;
  std::string path(program, static_cast<std::size_t>(length));
  return path.substr(0, path.rfind('/') + 1) + kHttpModuleFileName;
}

const HttpModuleEntry* LoadedModule() {
  std::lock_guard lock(g_moduleMutex);
  const std::string path = ModulePath();
  if (g_module != nullptr && path == g_modulePath) return g_module;
  g_module = nullptr;
  // Never closed: the module stays for the rest of the process.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    std::fprintf(stderr, "tarvelo: the HTTP client cannot be loaded: %s\n", dlerror());
    return nullptr;
  }
  const auto* entry = static_cast<const HttpModuleEntry*>(dlsym(handle, kHttpModuleSymbol));
  if (entry == nullptr || entry->performGet == nullptr) {
    std::fprintf(stderr, "tarvelo: %s is not the HTTP client module\n", path.c_str());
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
