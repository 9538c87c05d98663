// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "feed/FeedError.h"

namespace feed_testing {

// Runs `call` and returns the FeedError's message, or "" when none came.
template <class Call>
std::string FeedErrorOf(Call call) {
  try {
    call();
  } catch (const feed::FeedError& error) {
    return error.what();
  }
  return "";
}

// (currency, rate) as the source writes them, texts left exactly as given.
using Entries = std::vector<std::pair<std::string, std::string>>;

// A row of the tables of refused inputs: the text given and a part of the
// message expected for it.
struct RefusedText {
  const char* name;
  std::string text;
  const char* message;
};

// Names the row in test listings.
void PrintTo(const RefusedText& row, std::ostream* os);

// A daily reference-rate file in the public envelope, with the given date
// and entries: the shape of the files in data/reference-rates/.
std::string DailyRateFile(const std::string& date, const Entries& entries);

// A history file: the same envelope with one dated set per day, in the
// order given (the source writes the newest first).
using Days = std::vector<std::pair<std::string, Entries>>;
std::string RateHistoryFile(const Days& days);

// The content of a file of the repository, named from its top folder.
std::string RepositoryFile(const std::string& relativePath);

// A file of the repository's data/reference-rates/ folder.
std::string ReferenceRateFile(const std::string& name);

// A small valid day: the dollar, the yen and the pound of 6 July 2026.
std::string SmallRateFile();

}  // namespace feed_testing
