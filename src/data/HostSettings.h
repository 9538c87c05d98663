// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Settings chosen at build time that the environment may override:
// TARVELO_UPDATE_HOST (where "Update" takes its rates from: empty or
// "reference" for the daily reference rates, else the list host as "host",
// "host:port", "http://host[:port]" or "https://host[:port]"),
// TARVELO_REFERENCE_URL (the address of the daily reference rates),
// TARVELO_HISTORY_URL (the address of their last 90 days),
// TARVELO_CURRENCY_API_URL and TARVELO_CURRENCY_API_FALLBACK_URL (the
// addresses of the open currency API's rates per dollar, the second asked
// when the first fails), TARVELO_CURRENCY_API_HISTORY_URL (the address of
// one past day of those rates, "YYYY.M.D" in it standing for the day),
// TARVELO_CA_FILE (a PEM file of the certificates that HTTPS trusts instead
// of the system's store; empty for the system's) and TARVELO_WEBSITE (the
// address shown in About).
std::u16string ConfiguredUpdateHost();
std::u16string ConfiguredReferenceUrl();
std::u16string ConfiguredHistoryUrl();
std::u16string ConfiguredCurrencyApiUrl();
std::u16string ConfiguredCurrencyApiFallbackUrl();
std::u16string ConfiguredCurrencyApiHistoryUrl();
std::u16string ConfiguredCaFile();
std::u16string ConfiguredWebsite();

// The update host setting once the registry has been read: the environment's
// when it names one, else the registry's value "Source" when that is not
// empty, else the build's default.
std::u16string ChosenUpdateHost(std::u16string_view registrySource);
