// SPDX-License-Identifier: GPL-3.0-or-later
// The HTTP client's sessions on the module that brings the libcurl transfer.
// A module that cannot be loaded (it or libcurl is missing) fails the
// requests, with the reason on standard error, and is tried again next time.
#include "platform/http/HttpSession.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <utility>

#include "platform/diagnostics/StandardError.h"
#include "platform/http/CurlModule.h"
#include "platform/module/ModuleLoader.h"
#include "platform/threads/Thread.h"
#include "platform/types/PlatformServices.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// The module beside the running program, unless the installed services name
// another.
std::string ModulePath() {
  if (const auto& named = InstalledServices().httpModulePath) return *named;
  return ModuleBesideProgram(kHttpModuleFileName);
}

// The loaded module, the sessions that use it and one transfer session that
// the last of them left, with its connections, TLS sessions and certificate
// store. The module stays loaded for the grace period after the last session
// ends, so that the next one finds it loaded and checked and takes over the
// transfer session left; then a thread of its own that does nothing else
// unloads it. No session uses it by then, and one that starts meanwhile waits
// for the lock and loads it anew. At exit that thread is stopped first, and
// the module stays for the loader to finish with it.
class ModuleUsers {
 public:
  struct Joined {
    const HttpModuleEntry* entry = nullptr;
    TransferSession* left = nullptr;  // the transfer session left by an earlier one, if any
  };

  Joined Join(std::string& problem) {
    std::unique_lock lock(mutex_);
    const std::string path = ModulePath();
    // A module of another path, in its grace period, makes way at once.
    if (users_ == 0 && entry_ != nullptr && path != path_) UnloadLocked();
    if (entry_ == nullptr) {
      const auto* entry =
          static_cast<const HttpModuleEntry*>(LoadModuleEntry(path, kHttpModuleSymbol, "HTTP client", problem));
      if (entry != nullptr &&
          (entry->openSession == nullptr || entry->closeSession == nullptr || entry->performGets == nullptr)) {
        problem = path + " is not the HTTP client module";
        entry = nullptr;
      }
      if (entry == nullptr) {
        TellStandardError({problem});
        return {};
      }
      path_ = path;
      entry_ = entry;
      ++loads_;
      StartReaper(lock);
    }
    ++users_;
    return {entry_, std::exchange(left_, nullptr)};
  }

  // The end of a session that joined; its transfer session, if it has one,
  // is left for the next or closed.
  void Leave(TransferSession* session) {
    const std::lock_guard lock(mutex_);
    if (session != nullptr) {
      if (left_ == nullptr) {
        left_ = session;
      } else {
        entry_->closeSession(session);
      }
    }
    if (--users_ > 0) return;
    unloadAt_ = Clock::now() + InstalledServices().httpModuleGrace;
    if (unloadAt_ < reaperWakes_) changed_.notify_all();
  }

  // Ends the reaper before the process's exit goes on; nothing of the module
  // is unloaded after this.
  void StopAtExit() {
    std::unique_lock lock(mutex_);
    exiting_ = true;
    changed_.notify_all();
    Thread reaper = std::move(reaper_);
    lock.unlock();
    reaper.Join();
  }

 private:
  void UnloadLocked() {
    if (left_ != nullptr) entry_->closeSession(std::exchange(left_, nullptr));
    entry_ = nullptr;
    UnloadModule(path_);
    changed_.notify_all();
  }

  // Stops the reaper when the process's statics go: made with the first
  // reaper, after the loader's own statics, so that it goes before them.
  struct ReaperStop {
    ModuleUsers& users;
    ~ReaperStop() { users.StopAtExit(); }
  };

  // One reaper per load; the one of the load before ended with its unload.
  // Without a thread for it the module stays loaded until the process ends.
  void StartReaper(std::unique_lock<std::mutex>& lock) {
    if (exiting_) return;
    static const ReaperStop stop{*this};
    Thread finished = std::move(reaper_);
    if (finished.Joinable()) {
      lock.unlock();
      finished.Join();
      lock.lock();
      if (exiting_) return;
    }
    [[maybe_unused]] const bool started = reaper_.Start([this, load = loads_] { Reap(load); });
  }

  // Wakes when the grace of the last session to end would be over, and while
  // sessions run, once a grace period: a session's end wakes it only when it
  // would otherwise sleep past the unload.
  void Reap(std::uint64_t load) {
    std::unique_lock lock(mutex_);
    while (!exiting_ && entry_ != nullptr && loads_ == load) {
      const Clock::time_point now = Clock::now();
      if (users_ == 0 && now >= unloadAt_) {
        UnloadLocked();
        break;
      }
      reaperWakes_ = users_ > 0 ? now + InstalledServices().httpModuleGrace : unloadAt_;
      changed_.wait_until(lock, reaperWakes_);
    }
    reaperWakes_ = Clock::time_point::max();
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  int users_ = 0;
  std::string path_;
  const HttpModuleEntry* entry_ = nullptr;
  TransferSession* left_ = nullptr;
  std::uint64_t loads_ = 0;  // which load the module in memory is
  Clock::time_point unloadAt_{};
  Clock::time_point reaperWakes_ = Clock::time_point::max();
  bool exiting_ = false;
  Thread reaper_;
};

ModuleUsers& Users() {
  // Never destroyed: a handle closed while the process exits still finds it.
  static ModuleUsers& users = *new ModuleUsers;
  return users;
}

void FailAll(std::size_t count, const std::string& reason, std::vector<GetOutcome>& outcomes) {
  outcomes.assign(count, GetOutcome{false, {}, reason});
}

}  // namespace

HttpSession::~HttpSession() {
  if (entry_ != nullptr) Users().Leave(session_);
}

void HttpSession::PerformGets(const std::vector<const GetRequest*>& requests, std::vector<GetOutcome>& outcomes) {
  const std::lock_guard lock(mutex_);
  if (entry_ == nullptr) {
    std::string problem;
    const ModuleUsers::Joined joined = Users().Join(problem);
    if (joined.entry == nullptr) return FailAll(requests.size(), problem, outcomes);
    entry_ = joined.entry;
    session_ = joined.left != nullptr ? joined.left : entry_->openSession();
  }
  if (session_ == nullptr) return FailAll(requests.size(), "libcurl could not start", outcomes);
  entry_->performGets(*session_, requests, outcomes);
}

}  // namespace platform
