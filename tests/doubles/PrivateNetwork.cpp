// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/PrivateNetwork.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <net/route.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace doubles {
namespace {

// Moves the process into a private network namespace and changes the loopback's state and routes
// there through ioctl calls. This flag is set by EnterPrivateNetwork, and the functions that alter
// the network return false without it, so the machine's own network is left alone.
bool g_entered = false;

sockaddr_in Ipv4(const char* dotted) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  inet_pton(AF_INET, dotted, &address.sin_addr);
  return address;
}

template <class Request>
bool Control(unsigned long operation, Request& request) {
  // The socket serves only as a handle for the ioctl. It belongs to the namespace current when it
  // is opened, so a new one each time follows RenewPrivateNetwork.
  const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool done = ioctl(fd, operation, &request) == 0;
  close(fd);
  return done;
}

}  // namespace

bool EnterPrivateNetwork() {
  // As root a network namespace alone will do; elsewhere a user namespace
  // gives the rights over it.
  g_entered = unshare(CLONE_NEWNET) == 0 || unshare(CLONE_NEWUSER | CLONE_NEWNET) == 0;
  return g_entered;
}

bool InPrivateNetwork() { return g_entered; }

bool RenewPrivateNetwork() { return g_entered && unshare(CLONE_NEWNET) == 0; }

bool SetLoopbackUp(bool up) {
  if (!g_entered) return false;
  ifreq request{};
  std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
  // The set call writes the whole flag word, so the present flags are read first and only IFF_UP
  // is changed.
  if (!Control(SIOCGIFFLAGS, request)) return false;
  if (up) {
    request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP);
  } else {
    request.ifr_flags = static_cast<short>(request.ifr_flags & ~IFF_UP);
  }
  return Control(SIOCSIFFLAGS, request);
}

bool SetTestNetRoute(bool present) {
  if (!g_entered) return false;
  char device[] = "lo";
  rtentry route{};
  const sockaddr_in destination = Ipv4("192.0.2.0");
  const sockaddr_in mask = Ipv4("255.255.255.0");
  const sockaddr_in gateway = Ipv4("0.0.0.0");
  std::memcpy(&route.rt_dst, &destination, sizeof destination);
  std::memcpy(&route.rt_genmask, &mask, sizeof mask);
  std::memcpy(&route.rt_gateway, &gateway, sizeof gateway);
  route.rt_flags = RTF_UP;
  route.rt_dev = device;
  return Control(present ? SIOCADDRT : SIOCDELRT, route);
}

}  // namespace doubles
