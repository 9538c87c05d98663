// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ProxyEnvironment.h"

#include <cstdlib>

namespace testing_support {

namespace {
// Clears the proxy variables, in both spellings, while a ProxyEnvironment lives, and its
// destructor puts the saved values back. Only names in this list are restored.
constexpr const char* kProxyVariables[] = {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY",
                                           "all_proxy",  "ALL_PROXY",  "no_proxy",    "NO_PROXY"};
}

ProxyEnvironment::ProxyEnvironment() {
  for (const char* name : kProxyVariables) {
    const char* value = std::getenv(name);
    // An unset variable is saved as nullopt, distinct from an empty one, so that the destructor
    // unsets it again.
    saved_.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    ::unsetenv(name);
  }
}

ProxyEnvironment::~ProxyEnvironment() {
  for (const auto& [name, value] : saved_) {
    if (value) {
      ::setenv(name.c_str(), value->c_str(), 1);
    } else {
      ::unsetenv(name.c_str());
    }
  }
}

void ProxyEnvironment::Set(const char* name, const std::string& value) { ::setenv(name, value.c_str(), 1); }

}  // namespace testing_support
