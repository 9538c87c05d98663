// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/BackgroundTask.h"

#include <QSocketNotifier>
#include <system_error>
#include <utility>

namespace platform {

// Runs work on a second thread and brings its end back to the event loop. The thread signals wake_
// as its last step, the notifier sees that and calls Finished, which joins the thread and calls
// done_. A joinable thread_ is what marks the task as running.
BackgroundTask::BackgroundTask() : notifier_(std::make_unique<QSocketNotifier>(wake_.fd(), QSocketNotifier::Read)) {
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { Finished(); });
}

BackgroundTask::~BackgroundTask() { Wait(); }

bool BackgroundTask::Start(std::function<void()> work, std::function<void()> done) {
  if (Running()) return false;
  wake_.Drain();
  done_ = std::move(done);
  try {
    thread_ = std::thread([this, work = std::move(work)] {
      work();
      wake_.Signal();
    });
  } catch (const std::system_error&) {
    done_ = nullptr;
    return false;
  }
  return true;
}

void BackgroundTask::Wait() {
  if (thread_.joinable()) thread_.join();
  // Drained after the join, when the thread's signal has surely been sent.
  wake_.Drain();
  done_ = nullptr;
}

void BackgroundTask::Finished() {
  wake_.Drain();
  if (!thread_.joinable()) return;  // a signal that Wait has answered already
  thread_.join();
  // done_ is emptied and the thread joined before the call, so the callback may itself call Start.
  if (auto done = std::exchange(done_, nullptr)) done();
}

}  // namespace platform
