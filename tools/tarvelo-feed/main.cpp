// SPDX-License-Identifier: GPL-3.0-or-later
// tarvelo-feed: makes the currency list that an update host serves (and the
// program ships as its default list) from a daily euro reference-rate file
// and, given with --also, the currency API's rates per dollar of the day.
#include <unistd.h>

#include <cstdio>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "AtomicOutput.h"
#include "CommandLine.h"
#include "feed/CurrencyNames.h"
#include "feed/FeedError.h"
#include "feed/FileBytes.h"
#include "feed/ListFromRates.h"
#include "feed/ReferenceRates.h"

namespace {

constexpr const char* kProgram = "tarvelo-feed: ";

void Tell(const std::string& line) { std::fprintf(stderr, "%s%s\n", kProgram, line.c_str()); }

int Run(const feed::CommandLine& line) {
  const std::string what = line.input ? *line.input : "standard input";
  const std::string bytes = line.input ? feed::ReadFileBytes(*line.input, feed::kMaxRateFileBytes)
                                       : feed::ReadAllBytes(STDIN_FILENO, feed::kMaxRateFileBytes, what);
  std::string problem;
  const auto names = feed::CurrencyNames::FromIsoCodes(feed::kIsoCodesCurrencyFile, &problem);
  if (!problem.empty()) Tell("note: using the built-in currency names: " + problem);

  std::string alsoBytes;
  std::optional<feed::SourceFile> also;
  if (line.also) {
    alsoBytes = feed::ReadFileBytes(*line.also, feed::kMaxRateFileBytes);
    also = feed::SourceFile{alsoBytes, *line.also};
  }
  const feed::ConvertedList list = feed::ListFromRates({bytes, what}, also, names, TARVELO_PROGRAM_VERSION);
  for (const std::string& note : list.notes) Tell("note: " + note);
  if (line.output) {
    feed::WriteFileAtomically(*line.output, list.bytes);
  } else {
    feed::WriteAllBytes(STDOUT_FILENO, list.bytes, "standard output");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::string problem;
  const auto line = feed::ParseCommandLine(args, &problem);
  if (!line) {
    Tell(problem);
    std::fputs(feed::kUsage, stderr);
    return 2;
  }
  // Asked for, the help and the version are the output: standard output.
  if (line->help) {
    std::fputs(feed::kUsage, stdout);
    return 0;
  }
  if (line->version) {
    std::printf("tarvelo-feed %s\n", TARVELO_PROGRAM_VERSION);
    return 0;
  }
  try {
    return Run(*line);
  } catch (const feed::FeedError& error) {
    Tell(error.what());
  } catch (const std::bad_alloc&) {
    Tell("out of memory");
  }
  return 1;
}
