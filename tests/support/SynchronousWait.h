// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/threads/BlockingWait.h"

namespace testing_support {

// The BlockingWait of tests without a window: the work runs on the caller's
// thread. Another thread cancels as a user would press Cancel; a cancel that
// comes between two waits of a command reaches the next one as it starts.
class SynchronousWait final : public platform::BlockingWait {
 public:
  SynchronousWait() = default;
  ~SynchronousWait() override = default;
  SynchronousWait(const SynchronousWait&) = delete;
  SynchronousWait& operator=(const SynchronousWait&) = delete;

  void BeginCommand() override;
  void EndCommand() override {}
  void Run(Stage stage, const std::function<void()>& work, const std::function<void()>& cancel) override;
  void Report(std::uint64_t received) override { received_ = received; }

  // From any thread.
  void Cancel();
  std::uint64_t Received() const { return received_; }
  // The stage of each wait so far, and whether one is running.
  std::vector<Stage> Stages() const;
  bool Running() const;

 private:
  mutable std::mutex mutex_;
  std::function<void()> cancel_;  // of the wait that runs
  bool cancelled_ = false;
  std::vector<Stage> stages_;
  std::atomic<std::uint64_t> received_{0};
};

}  // namespace testing_support
