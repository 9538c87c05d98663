// SPDX-License-Identifier: GPL-3.0-or-later
// The exported entry of the HTTP client module; everything else in the module
// is hidden, so its calls stay inside it.
#include "platform/http/CurlModule.h"

extern "C" {
__attribute__((visibility("default"))) extern const platform::HttpModuleEntry tarvelo_http_module;
const platform::HttpModuleEntry tarvelo_http_module{&platform::OpenTransferSession, &platform::CloseTransferSession,
                                                    &platform::PerformGets};
}
