// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the HTTP client module ("modules/tarvelo-http.so" in the program's
// folder) offers:
// the libcurl transfer, loaded when the first request needs it so that
// libcurl and the libraries it pulls in stay out of the program's start, and
// unloaded once no download needs it (HttpSession.h).

#include "platform/http/CurlTransfer.h"

namespace platform {

// The module's one exported object, found by kHttpModuleSymbol.
struct HttpModuleEntry {
  decltype(&OpenTransferSession) openSession;
  decltype(&CloseTransferSession) closeSession;
  decltype(&PerformGets) performGets;
};

// Relative to the program's folder. A folder of its own keeps the module out of
// the library folder that the program's folder lies in (a package would
// otherwise run ldconfig for it, which a private module does not need).
inline constexpr const char* kHttpModuleFileName = "modules/tarvelo-http.so";
inline constexpr const char* kHttpModuleSymbol = "tarvelo_http_module";

}  // namespace platform
