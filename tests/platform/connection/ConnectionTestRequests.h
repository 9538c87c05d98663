// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/connection/ConnectionManager.h"

namespace connection_tests {

// A well-formed request for a destination network.
inline CONNMGR_CONNECTIONINFO RequestFor(const GUID& network, BOOL evaluateOnly = FALSE) {
  CONNMGR_CONNECTIONINFO request{};
  request.cbSize = sizeof request;
  request.dwParams = CONNMGR_PARAM_GUIDDESTNET;
  request.dwPriority = CONNMGR_PRIORITY_USERINTERACTIVE;
  request.bDisabled = evaluateOnly;
  request.guidDestNet = network;
  return request;
}

}  // namespace connection_tests
