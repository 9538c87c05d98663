// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>

namespace platform {

// An advisory lock (flock), held by one process at a time for the object's
// lifetime, on a lock file of its own (made when missing, mode 0600, and
// left in place) or on a folder itself, which leaves nothing in it. Waits
// at most `wait` for a holder to let go. Never waits on the open itself (a
// FIFO at the name would), and holds only what it was asked for: anything
// else at the name is not such a lock, and the object then holds nothing;
// so does one that could not be opened.
class ExclusiveLock {
 public:
  enum class On { File, Folder };
  ExclusiveLock(const std::string& path, std::chrono::milliseconds wait, On on = On::File);
  ExclusiveLock(const ExclusiveLock&) = delete;
  ExclusiveLock& operator=(const ExclusiveLock&) = delete;
  ~ExclusiveLock();

  bool held() const { return fd_ >= 0; }
  // Not held because another holder kept it past the wait.
  bool busy() const { return busy_; }

 private:
  int fd_ = -1;
  bool busy_ = false;
};

}  // namespace platform
