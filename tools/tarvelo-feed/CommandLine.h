// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace feed {

inline constexpr const char* kUsage =
    "usage: tarvelo-feed [INPUT] [--also USD_JSON] [-o OUTPUT]\n"
    "Turns a daily euro reference-rate file (INPUT, or standard input when it is\n"
    "missing or \"-\") into a Tarvelo currency list with rates per US dollar,\n"
    "written to OUTPUT (replaced only once the whole list is written) or to\n"
    "standard output.\n"
    "      --also USD_JSON  add the currencies in circulation of the currency API's\n"
    "                       usd.min.json; the newer rate of a currency wins\n"
    "  -o, --output OUTPUT  write the list to OUTPUT\n"
    "  -h, --help           show this help and exit\n"
    "      --version        show the version and exit\n";

struct CommandLine {
  std::optional<std::string> input;   // none: standard input
  std::optional<std::string> output;  // none: standard output
  std::optional<std::string> also;    // the currency API's file, when given
  bool help = false;
  bool version = false;
};

// The arguments after the program's name: at most one INPUT, "-o OUTPUT"
// (also "-oOUTPUT", "--output OUTPUT", "--output=OUTPUT"), "--also FILE"
// (also "--also=FILE"), "-h" or "--help",
// "--version", and "--" before an INPUT that begins with '-'. Nothing, with `problem`
// set, for anything else.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string* problem);

}  // namespace feed
