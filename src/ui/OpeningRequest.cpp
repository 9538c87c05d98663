// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OpeningRequest.h"

namespace ui {

// Keeps one request for the whole process, empty until a caller sets it through the returned
// reference.
std::optional<OpeningRequest>& RequestedOpening() {
  static std::optional<OpeningRequest> request;
  return request;
}

}  // namespace ui
