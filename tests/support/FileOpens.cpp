// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FileOpens.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace testing_support {

// Turns inotify's open events for one folder into counts by file name. The constructor starts the
// watch or throws; Of drains the waiting events into counted_ and then counts the whole names
// equal to its argument. Names are never removed, so a count covers the object's whole life.
FileOpens::FileOpens(const std::string& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  if (fd_ < 0 || inotify_add_watch(fd_, folder.c_str(), IN_OPEN) < 0) {
    if (fd_ >= 0) close(fd_);
    throw std::runtime_error(std::string("inotify: ") + std::strerror(errno));
  }
}

FileOpens::~FileOpens() { close(fd_); }

void FileOpens::Drain() {
  alignas(inotify_event) char buffer[4096];
  for (;;) {
    const ssize_t got = read(fd_, buffer, sizeof buffer);
    if (got <= 0) return;  // EAGAIN: every event read
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      // An event for the folder itself carries no name.
      if (event->len > 0) counted_.append(event->name).push_back('\0');
      // len includes the padding after the name, so this lands on the next event.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
}

int FileOpens::Of(const std::string& name) {
  Drain();
  int count = 0;
  for (std::size_t at = 0; at < counted_.size(); at = counted_.find('\0', at) + 1) {
    if (counted_.compare(at, counted_.find('\0', at) - at, name) == 0) ++count;
  }
  return count;
}

}  // namespace testing_support
