// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/HostSettings.h"

#include <cstdlib>

#include "platform/text/Utf.h"

namespace {

std::u16string FromEnvironment(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return platform::FromUtf8(value != nullptr && *value != '\0' ? value : fallback);
}

}  // namespace

std::u16string ConfiguredUpdateHost() {
  return FromEnvironment("TARVELO_UPDATE_HOST", TARVELO_DEFAULT_UPDATE_HOST);
}

std::u16string ConfiguredWebsite() {
  return FromEnvironment("TARVELO_WEBSITE", TARVELO_DEFAULT_WEBSITE);
}
