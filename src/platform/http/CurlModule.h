// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the HTTP client module ("tarvelo-http.so", beside the program) offers:
// the libcurl transfer, loaded when the first request needs it so that
// libcurl and the libraries it pulls in stay out of the program's start.

#include "platform/http/CurlTransfer.h"

namespace platform {

// The module's one exported object, found by kHttpModuleSymbol.
struct HttpModuleEntry {
  decltype(&PerformGet) performGet;
};

inline constexpr const char* kHttpModuleFileName = "tarvelo-http.so";
inline constexpr const char* kHttpModuleSymbol = "tarvelo_http_module";

}  // namespace platform
