// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CommandLine.h"

#include <cstdio>
#include <string_view>

#include "data/AppGlobals.h"
#include "platform/text/Utf.h"

namespace ui {

namespace {

constexpr const char* kUsage =
    "Usage: tarvelo [--help | --version]\n"
    "\n"
    "Converts an amount between three currencies as you type it. Without an\n"
    "option it opens its window, which needs a display.\n"
    "\n"
    "An amount may be written as prices are: currency signs, codes and words\n"
    "around it are ignored (\"$1,000\", \"99.90 EUR\"), and spaces, apostrophes\n"
    "and, where both \".\" and \",\" stand, the one not last group digits\n"
    "(\"1.234,50\", \"1 234,50\", \"1'234.50\"). A \",\" alone is the decimal\n"
    "mark where your locale writes one, and groups digits elsewhere. It may be\n"
    "a calculation with + - * / (also \u00D7 \u00F7 \u2212), parentheses and a\n"
    "trailing % (\"200+10%\" is 220): the other fields show its result at once,\n"
    "and Enter or leaving the field puts the result in its place.\n"
    "\n"
    "Results of 0.1 and more show five decimals, less trailing zeros; below 0.1,\n"
    "six significant digits, with at most fifteen decimals.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n";

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv) {
  if (argc < 2 || argv[1] == nullptr) return std::nullopt;
  const std::string_view first = argv[1];
  if (first == "--help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (first == "--version") {
    std::printf("tarvelo %s\n", platform::ToUtf8(g_appGlobals.programVersion).c_str());
    return 0;
  }
  const char* what = first.substr(0, 1) == "-" ? "unknown option" : "unexpected argument";
  std::fprintf(stderr, "tarvelo: %s '%s'\n%s", what, argv[1], kUsage);
  return 2;
}

}  // namespace ui
