// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "feed/CurrencyNames.h"

namespace feed {

struct ConvertedList {
  std::string bytes;               // the list in the program's 8-bit code page
  std::vector<std::string> notes;  // things worth telling that did not stop it
};

// The whole conversion without any file or process: the text of a daily
// reference-rate file in, the currency list out. `what` names the input in
// messages; `version` goes into "<version>" (an empty one leaves it out). A
// code that no name source knows is kept, with the code standing as its
// name, and noted. Throws FeedError.
ConvertedList ListFromRates(std::string_view rateFile, const std::string& what, const CurrencyNames& names,
                            std::string_view version);

}  // namespace feed
