// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/CurrencyListFile.h"
#include "feed/MergedRates.h"

// The two sources of the reference update, as its messages name them.
inline constexpr char kReferenceRates[] = "the reference rates";
inline constexpr char kDollarRates[] = "the currency API's rates";

// One source's file of the reference update, read and judged.
struct SourceRead {
  std::optional<std::vector<feed::DatedRate>> rates;  // none when refused
  std::string refusal;                                // why, when refused
};

// The list shown until now, as the reference update weighs it: each record
// with its date (its own where it has one, else the list's). A record whose
// rate or date the feed would not write (a rate outside the plausible band,
// a date after tomorrow), a record of the dollar and one of a currency out of
// circulation are left out.
std::vector<feed::DatedRate> PreviousRates(const ShownList& previousList);

// The daily reference-rate file, its bytes as they came, read as
// tarvelo-feed reads it; it must hold the neighbours of the dollar
// (CheckPlausibleShare). Its strict reader and its rebasing on the dollar
// refuse the rest of a damaged file.
SourceRead ReadReferenceSource(std::string_view bytes);
// The currency API's file, its currencies in circulation only, judged
// (CheckPlausibleShare) against what the previous list took from it: the
// currencies of `previous` that the reference rates do not give (those of
// `reference`, when they read; the currency API gives every other one).
SourceRead ReadDollarSource(std::string_view bytes, const std::vector<feed::DatedRate>& previous,
                            const SourceRead& reference);

// The currency list that tarvelo-feed makes of the files that read, with the
// same names, except that it has no "<version>"; the records of `previous`
// take part, so that no currency's rate gives way to one of an older day
// and the list's date never goes back. When both files read, a currency
// that neither gives any more is left out. The list's bytes, as stored; empty
// when neither read.
std::string ReferenceListBytes(const SourceRead& reference, const SourceRead& dollar,
                               const std::vector<feed::DatedRate>& previous);
