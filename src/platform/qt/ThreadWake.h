// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// An eventfd that a thread signals and the user-interface thread's loop
// watches (a QSocketNotifier on fd()), so that a thread wakes the loop
// without sharing a Qt object with it.
class ThreadWake {
 public:
  ThreadWake();
  ~ThreadWake();
  ThreadWake(const ThreadWake&) = delete;
  ThreadWake& operator=(const ThreadWake&) = delete;

  int fd() const { return fd_; }
  // From any thread.
  void Signal() const;
  // Takes back every signal so far.
  void Drain() const;

 private:
  int fd_;
};

}  // namespace platform
