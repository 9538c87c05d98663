// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include "platform/qt/ThreadWake.h"
#include "platform/threads/Thread.h"

class QSocketNotifier;

namespace platform {

// One piece of work at a time on a thread of its own, while the
// user-interface thread goes on serving the user; its end is reported back
// on the user-interface thread, from its event loop. Made, used and
// destroyed on the user-interface thread.
class BackgroundTask {
 public:
  BackgroundTask();
  // Waits for work that still runs; its `done` is not called.
  ~BackgroundTask();
  BackgroundTask(const BackgroundTask&) = delete;
  BackgroundTask& operator=(const BackgroundTask&) = delete;

  // Starts `work` on a new thread unless work runs already; `done` runs once
  // the work has ended, when the event loop next turns. False when nothing
  // was started.
  bool Start(std::function<void()> work, std::function<void()> done);
  // From Start until `done` has been called or Wait has returned.
  bool Running() const { return thread_.Joinable(); }
  // Waits for the work to end; its `done` is then not called.
  void Wait();

 private:
  void Finished();

  ThreadWake wake_;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::function<void()> done_;
  Thread thread_;
};

}  // namespace platform
