// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// What came from the two sources of the reference update, each as the
// download decoded it; empty where nothing came.
struct ReferenceDownloads {
  std::u16string referenceRates;  // the daily reference-rate file
  std::u16string dollarRates;     // the currency API's rates per dollar
};

// True when the text is a currency API file that the feed takes.
bool ReadsAsDollarRates(std::u16string_view text);

// The currency list that tarvelo-feed makes of both files, with the same
// names, except that it has no "<version>". When one file is refused, the
// currencies that the other does not give keep their rates and dates from
// `previousList` (the list shown until now), and standard error says which
// source failed and why, as `unusable` does when given ("the reference
// rates", "the currency API's rates"). Empty when both are refused.
std::u16string ReferenceListText(const ReferenceDownloads& downloads, std::u16string_view previousList,
                                 std::vector<std::string>* unusable = nullptr);
