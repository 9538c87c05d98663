// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rates, in units per US dollar, that a currency can plausibly have. The
// strongest currency ever traded is worth a few hundred dollars and the
// weakest that still has a price some billions of units per dollar; a rate
// outside this band is a damaged or hostile file, whatever its spelling
// ("1e308", or a 1 followed by 308 zeros), and would make the converter show
// infinities, 309-digit amounts or zeros.
inline constexpr double kFewestPerDollar = 1e-7;
inline constexpr double kMostPerDollar = 1e10;

// False for NaN too.
constexpr bool IsPlausibleRate(double perDollar) {
  return perDollar >= kFewestPerDollar && perDollar <= kMostPerDollar;
}
