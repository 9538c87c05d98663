// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CommandLine.h"

#include <QCoreApplication>
#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "data/AppGlobals.h"
#include "platform/diagnostics/StandardError.h"
#include "platform/text/Utf.h"
#include "ui/OpeningRequest.h"
#include "ui/language/Language.h"
#include "ui/outside/ConvertCommand.h"
#include "ui/outside/SearchProvider.h"
#include "ui/outside/UpdateCommand.h"

namespace ui {

namespace {

// Reads the command line before a window exists and decides how the program goes on.
// AnswerCommandLine compares the first argument with the known options, runs the matching command
// and returns its exit code; an empty result means that the window is to open. With --open the
// arguments are left in RequestedOpening(), which the dialog takes out again as it restores its
// lists and amount. The usage goes to standard output for --help and, through Unexpected, to
// standard error for arguments that do not fit.
constexpr const char* kUsage =
    "Usage: tarvelo [--help | --version]\n"
    "       tarvelo --convert AMOUNT FROM [TO...] [--json]\n"
    "       tarvelo --update\n"
    "       tarvelo --open AMOUNT FROM [TO]\n"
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
    "  --version  print the version and exit\n"
    "  --convert AMOUNT FROM [TO...]\n"
    "             print AMOUNT in currency FROM converted into each TO (your\n"
    "             three currencies when none is named), one line each, from\n"
    "             the rates the window uses; needs no display\n"
    "  --json     with --convert: print one JSON object instead\n"
    "  --update   fetch and store the day's rates as \"Update\" does, without\n"
    "             a window; exit status 0 when a list was stored\n"
    "  --open AMOUNT FROM [TO]\n"
    "             open the window on AMOUNT in FROM, converted into TO\n"
    "  --search-provider\n"
    "             offer conversions to the desktop's search (GNOME Shell,\n"
    "             KRunner) on the session bus; the bus starts it when asked\n";

// Names an argument that is not understood, with the usage; exit status 2.
int Unexpected(const char* argument) {
  // substr(0, 1) may also be asked of an empty argument, where first[0] would have no character to
  // read: it gives an empty view, so the argument counts as unexpected and not as an option.
  const std::string_view first = argument;
  const char* what = first.substr(0, 1) == "-" ? "unknown option" : "unexpected argument";
  // The usage follows on the lines after; its own last line end ends them.
  const std::string_view usage = kUsage;
  platform::TellStandardError({what, " '", argument, "'\n", usage.substr(0, usage.size() - 1)});
  return 2;
}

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
  if (first == "--convert" || first == "--update") {
    // Translations and the locale's forms without a display.
    int arguments = argc;
    // Qt keeps a reference to the count it is given, so the copy is declared first and outlives
    // the application object, and argc stays as passed for the checks below.
    const QCoreApplication application(arguments, argv);
    UseLanguage(QLocale::system());
    if (first == "--update") return argc == 2 ? RunUpdateCommand() : Unexpected(argv[2]);
    // With --convert alone both ends of the range are argv + 2, and the command gets an empty
    // list.
    return RunConvertCommand(std::vector<std::string>(argv + 2, argv + argc));
  }
  if (first == "--search-provider") return argc == 2 ? RunSearchService(argc, argv) : Unexpected(argv[2]);
  if (first == "--open") {
    // Program name, option, amount and FROM make 4, TO makes 5. Outside that range the last
    // argument is named: "--open 5 USD EUR GBP" makes 6 and names GBP.
    if (argc < 4 || argc > 5) return Unexpected(argv[argc - 1]);
    // The codes as the lists hold them: the search hands them so, a user may not.
    std::string from = argv[3];
    std::string to = argc == 5 ? argv[4] : "";
    for (std::string* code : {&from, &to}) {
      // toupper is defined only for EOF and the values of unsigned char; a UTF-8 byte above 127
      // can be negative as a plain char, hence the cast.
      for (char& c : *code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    RequestedOpening() = OpeningRequest{platform::FromUtf8(argv[2]), platform::FromUtf8(from), platform::FromUtf8(to)};
    return std::nullopt;
  }
  return Unexpected(argv[1]);
}

}  // namespace ui
