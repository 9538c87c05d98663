// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/BackgroundTask.h"

#include <QSocketNotifier>
#include <utility>

namespace platform {

BackgroundTask::BackgroundTask() : notifier_(std::make_unique<QSocketNotifier>(wake_.fd(), QSocketNotifier::Read)) {
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { Finished(); });
}

BackgroundTask::~BackgroundTask() { Wait(); }

bool BackgroundTask::Start(std::function<void()> work, std::function<void()> done) {
  if (Running()) return false;
  // A wake-up left from an earlier run would call Finished at once, which would then block joining
  // the new thread.
  wake_.Drain();
  // Set before the thread starts, so that even work that ends immediately finds it in place.
  done_ = std::move(done);
  const bool started = thread_.Start([this, work = std::move(work)] {
    work();
    wake_.Signal();
  });
  if (!started) done_ = nullptr;
  return started;
}

void BackgroundTask::Wait() {
  thread_.Join();
  wake_.Drain();
  done_ = nullptr;
}

void BackgroundTask::Finished() {
  wake_.Drain();
  if (!thread_.Joinable()) return;  // a signal that Wait has answered already
  thread_.Join();
  // done_ is emptied before the call, so `done` may start the next task without its new callback
  // being erased.
  if (auto done = std::exchange(done_, nullptr)) done();
}

}  // namespace platform
