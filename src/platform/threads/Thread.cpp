// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/threads/Thread.h"

#include <system_error>
#include <utility>

namespace platform {

namespace {

// The one place a thread is made; std::thread reports a thread it cannot
// start by throwing.
bool Launch(std::thread& thread, std::function<void()>& work) {
  try {
    thread = std::thread(std::move(work));
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

}  // namespace

Thread& Thread::operator=(Thread&& other) noexcept {
  if (this != &other) {
    Join();
    thread_ = std::move(other.thread_);
  }
  return *this;
}

bool Thread::Start(std::function<void()> work) {
  Join();
  return Launch(thread_, work);
}

void Thread::Join() {
  if (thread_.joinable()) thread_.join();
}

bool StartDetached(std::function<void()> work) {
  std::thread thread;
  if (!Launch(thread, work)) return false;
  thread.detach();
  return true;
}

}  // namespace platform
