// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/PrivateNetwork.h"

#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace doubles {
namespace {

bool g_entered = false;

}  // namespace

bool EnterPrivateNetwork() {
  // As root a network namespace alone will do; elsewhere a user namespace
  // gives the rights over it.
  g_entered = unshare(CLONE_NEWNET) == 0 || unshare(CLONE_NEWUSER | CLONE_NEWNET) == 0;
  return g_entered;
}

bool InPrivateNetwork() { return g_entered; }

bool SetLoopbackUp(bool up) {
  if (!g_entered) return false;
  const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  ifreq request{};
  std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
  bool done = ioctl(fd, SIOCGIFFLAGS, &request) == 0;
  if (done) {
    if (up) {
      request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP);
    } else {
      request.ifr_flags = static_cast<short>(request.ifr_flags & ~IFF_UP);
    }
    done = ioctl(fd, SIOCSIFFLAGS, &request) == 0;
  }
  close(fd);
  return done;
}

}  // namespace doubles
