// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace platform {

// Loads the HTTP client module from `path` instead of the program's folder,
// the next time a request needs it and no module is loaded yet; nullopt
// brings the program's folder back. For tests.
void SetHttpModulePathForTesting(std::optional<std::string> path);

}  // namespace platform
