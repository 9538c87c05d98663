// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/ExclusiveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace platform {

// Holds an flock on a file or folder from construction to destruction, polling until the wait runs
// out; busy_ tells a lock still contended at the deadline from a path that could not be locked at
// all.
ExclusiveLock::ExclusiveLock(const std::string& path, std::chrono::milliseconds wait, On on) {
  const int flags = on == On::Folder ? O_RDONLY | O_DIRECTORY : O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY;
  fd_ = ::open(path.c_str(), flags | O_CLOEXEC, 0600);
  if (fd_ < 0) return;
  struct stat st {};
  if (::fstat(fd_, &st) != 0 || (on == On::File && !S_ISREG(st.st_mode))) {
    ::close(fd_);
    fd_ = -1;
    return;
  }
  const auto giveUp = std::chrono::steady_clock::now() + wait;
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const bool contended = errno == EWOULDBLOCK || errno == EINTR;
    // The deadline is looked at only after a failed try, so even a wait of 0 makes one attempt.
    if (!contended || std::chrono::steady_clock::now() >= giveUp) {
      busy_ = contended;
      ::close(fd_);
      fd_ = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

ExclusiveLock::~ExclusiveLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace platform
