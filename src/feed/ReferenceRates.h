// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "feed/RateSets.h"

namespace feed {

// Reads a daily reference-rate file: an "Envelope" root holding exactly one
// "Cube" with a "time" attribute (the date, YYYY-MM-DD, from 4 January 1999
// to tomorrow: IsPlausibleRateDate), whose "Cube"
// children each carry a "currency" (three capital letters) and a positive
// "rate". Any departure from that is a FeedError naming `what` and, where it
// has one, the line. A currency code is never repaired: a code that is not
// three letters A-Z rejects the file, since a list record cannot carry it
// safely and a guessed code would publish a rate under the wrong name.
ReferenceRates ReadReferenceRates(std::string_view bytes, const std::string& what);

}  // namespace feed
