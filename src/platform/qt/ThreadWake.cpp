// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/ThreadWake.h"

#include <sys/eventfd.h>
#include <unistd.h>

namespace platform {

ThreadWake::ThreadWake() : fd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

ThreadWake::~ThreadWake() {
  if (fd_ >= 0) close(fd_);
}

void ThreadWake::Signal() const {
  const eventfd_t one = 1;
  // Fails only when the counter is full, which still wakes the reader.
  [[maybe_unused]] const ssize_t written = write(fd_, &one, sizeof one);
}

void ThreadWake::Drain() const {
  eventfd_t count = 0;
  [[maybe_unused]] const ssize_t read = ::read(fd_, &count, sizeof count);
}

}  // namespace platform
