// SPDX-License-Identifier: GPL-3.0-or-later
// The real manager, apart from the front: the front reaches it only through
// this function, so it never includes the Linux manager that includes it.
#include "platform/connection/ConnectionManager.h"
#include "platform/connection/LinuxConnectionManager.h"

namespace platform {

ConnectionManager& SystemConnectionManager() {
  // Never destroyed: a connection worker may still release its connection
  // while the process ends.
  static LinuxConnectionManager* manager = new LinuxConnectionManager;
  return *manager;
}

}  // namespace platform
