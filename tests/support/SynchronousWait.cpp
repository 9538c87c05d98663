// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SynchronousWait.h"

namespace testing_support {

// Runs each wait's work on the calling thread, while the mutex guards the stage log, the current
// cancel callback and a flag that outlasts a single wait. BeginCommand clears that flag, so a
// cancel holds for the later waits of the same command.
void SynchronousWait::BeginCommand() {
  std::lock_guard lock(mutex_);
  cancelled_ = false;
}

void SynchronousWait::Run(Stage stage, const std::function<void()>& work, const std::function<void()>& cancel) {
  {
    std::lock_guard lock(mutex_);
    stages_.push_back(stage);
    cancel_ = cancel;
    if (cancelled_) cancel_();
  }
  // Runs without the lock, so that Cancel can take the mutex meanwhile.
  work();
  std::lock_guard lock(mutex_);
  cancel_ = nullptr;
}

void SynchronousWait::Cancel() {
  std::lock_guard lock(mutex_);
  cancelled_ = true;
  if (cancel_) cancel_();
}

std::vector<platform::BlockingWait::Stage> SynchronousWait::Stages() const {
  std::lock_guard lock(mutex_);
  return stages_;
}

bool SynchronousWait::Running() const {
  std::lock_guard lock(mutex_);
  return static_cast<bool>(cancel_);
}

}  // namespace testing_support
