// SPDX-License-Identifier: GPL-3.0-or-later
// The HTTP client's sessions on the module that brings the libcurl transfer.
// A module that cannot be loaded (it or libcurl is missing) fails the
// requests, with the reason on standard error, and is tried again next time.
#include "platform/http/HttpSession.h"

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

// The loaded module and the sessions that use it; it is unloaded when the
// last of them ends. Loads and unloads happen under one lock, so a session
// that starts while the last one ends finds the module loaded anew.
class ModuleUsers {
 public:
  const HttpModuleEntry* Join(std::string& problem) {
    const std::lock_guard lock(mutex_);
    if (users_ == 0) {
      path_ = ModulePath();
      const auto* entry =
          static_cast<const HttpModuleEntry*>(LoadModuleEntry(path_, kHttpModuleSymbol, "HTTP client", problem));
      if (entry != nullptr &&
          (entry->openSession == nullptr || entry->closeSession == nullptr || entry->performGets == nullptr)) {
        problem = path_ + " is not the HTTP client module";
        entry = nullptr;
      }
      if (entry == nullptr) {
        TellStandardError({problem});
        return nullptr;
      }
      entry_ = entry;
    }
    ++users_;
    return entry_;
  }

  const HttpModuleEntry* Entry() {
    const std::lock_guard lock(mutex_);
    return entry_;
  }

  void Leave() {
    const std::lock_guard lock(mutex_);
    if (--users_ > 0) return;
    entry_ = nullptr;
    UnloadModule(path_);
  }

 private:
  std::mutex mutex_;
  int users_ = 0;
  std::string path_;
  const HttpModuleEntry* entry_ = nullptr;
};

ModuleUsers& Users() {
  static ModuleUsers users;
  return users;
}

void FailAll(std::size_t count, const std::string& reason, std::vector<GetOutcome>& outcomes) {
  outcomes.assign(count, GetOutcome{false, {}, reason});
}

}  // namespace

HttpSession::~HttpSession() {
  if (!usesModule_) return;
  Users().Entry()->closeSession(session_);
  Users().Leave();
}

void HttpSession::PerformGets(const std::vector<const GetRequest*>& requests, std::vector<GetOutcome>& outcomes) {
  const std::lock_guard lock(mutex_);
  if (!usesModule_) {
    std::string problem;
    const HttpModuleEntry* entry = Users().Join(problem);
    if (entry == nullptr) return FailAll(requests.size(), problem, outcomes);
    usesModule_ = true;
    session_ = entry->openSession();
  }
  if (session_ == nullptr) return FailAll(requests.size(), "libcurl could not start", outcomes);
  Users().Entry()->performGets(*session_, requests, outcomes);
}

}  // namespace platform
