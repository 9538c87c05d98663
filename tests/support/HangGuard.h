// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <unistd.h>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "support/BoundedWait.h"

namespace testing_support {

// Ends the test program, naming `what`, when the scope is still running
// `bound` after it began: a call that waits for ever on the thread under test
// (a blocking open of a FIFO) then fails with a name instead of running into
// ctest's time-out. The name goes to standard error as it was when the
// guard began, so that a test capturing standard error still shows it.
class HangGuard {
 public:
  explicit HangGuard(std::string what, std::chrono::milliseconds bound = kWaitBound)
      : what_(std::move(what)), stderr_(::dup(STDERR_FILENO)), watcher_([this, bound] {
          std::unique_lock<std::mutex> lock(mutex_);
          if (!ended_.wait_for(lock, bound, [this] { return done_; })) {
            ::dprintf(stderr_, "hung for %lld ms: %s\n", static_cast<long long>(bound.count()), what_.c_str());
            std::abort();
          }
        }) {}
  HangGuard(const HangGuard&) = delete;
  HangGuard& operator=(const HangGuard&) = delete;
  ~HangGuard() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    ended_.notify_one();
    watcher_.join();
    if (stderr_ >= 0) ::close(stderr_);
  }

 private:
  std::string what_;
  int stderr_;
  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;
  std::thread watcher_;
};

}  // namespace testing_support
