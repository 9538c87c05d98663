// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/HostSettings.h"

#include "platform/sysinfo/Environment.h"
#include "platform/text/Utf.h"

namespace {

// Resolves settings on each call, from an environment variable if it yields a value, else from the
// text built in through a TARVELO_DEFAULT_ macro. Only the update host has a third source, the
// registry, ranked between those two.
constexpr char kUpdateHostVariable[] = "TARVELO_UPDATE_HOST";

// value_or replaces only an absent value, so empty text from the environment is kept and does not
// bring the default back.
std::u16string FromEnvironment(const char* name, const char* fallback) {
  return platform::FromUtf8(platform::EnvironmentVariable(name).value_or(fallback));
}

}  // namespace

std::u16string ConfiguredUpdateHost() { return FromEnvironment(kUpdateHostVariable, TARVELO_DEFAULT_UPDATE_HOST); }

std::u16string ConfiguredReferenceUrl() {
  return FromEnvironment("TARVELO_REFERENCE_URL", TARVELO_DEFAULT_REFERENCE_URL);
}

std::u16string ConfiguredHistoryUrl() { return FromEnvironment("TARVELO_HISTORY_URL", TARVELO_DEFAULT_HISTORY_URL); }

std::u16string ConfiguredCurrencyApiUrl() {
  return FromEnvironment("TARVELO_CURRENCY_API_URL", TARVELO_DEFAULT_CURRENCY_API_URL);
}

std::u16string ConfiguredCurrencyApiFallbackUrl() {
  return FromEnvironment("TARVELO_CURRENCY_API_FALLBACK_URL", TARVELO_DEFAULT_CURRENCY_API_FALLBACK_URL);
}

std::u16string ConfiguredCurrencyApiHistoryUrl() {
  return FromEnvironment("TARVELO_CURRENCY_API_HISTORY_URL", TARVELO_DEFAULT_CURRENCY_API_HISTORY_URL);
}

std::u16string ConfiguredCaFile() { return FromEnvironment("TARVELO_CA_FILE", TARVELO_DEFAULT_CA_FILE); }

std::u16string ConfiguredWebsite() { return FromEnvironment("TARVELO_WEBSITE", TARVELO_DEFAULT_WEBSITE); }

std::u16string ChosenUpdateHost(std::u16string_view registrySource) {
  if (!platform::EnvironmentVariable(kUpdateHostVariable) && !registrySource.empty()) {
    return std::u16string(registrySource);
  }
  // With "reference" in the environment and "host:80" in the registry, this gives "reference";
  // with neither, the default.
  return ConfiguredUpdateHost();
}
