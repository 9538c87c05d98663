// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace platform {

// The ISO 4217 code of the user's money as the environment's LC_MONETARY
// (through LC_ALL and LANG) names it: "EUR" for de_DE. Empty for the C
// locale, a locale that is not installed, or one without a currency.
std::string LocaleCurrencyCode();

}  // namespace platform
