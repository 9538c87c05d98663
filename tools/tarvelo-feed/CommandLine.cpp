// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

namespace feed {

// Reads the arguments once from left to right and fills a CommandLine, stopping at the first one
// it cannot accept. `problem` is written only on failure and must not be null. Help and version
// merely set flags, so a bad argument after "--help" still fails the parse.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string* problem) {
  CommandLine line;
  bool optionsEnded = false;
  bool inputGiven = false;
  // An option that names one file, at most once.
  auto setFile = [&](std::optional<std::string>& file, const char* option, const std::string& value) {
    // Every spelling of an option ends up here, so "-o a --output=b" is caught as a repeat.
    if (file) {
      *problem = std::string(option) + " given twice";
      return false;
    }
    if (value.empty()) {
      *problem = std::string(option) + " needs a file name";
      return false;
    }
    file = value;
    return true;
  };
  auto setOutput = [&](const std::string& value) { return setFile(line.output, "-o", value); };

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" is too short to be an option and falls through to INPUT, as does everything after
    // "--".
    const bool isOption = !optionsEnded && arg.size() > 1 && arg[0] == '-';
    if (isOption && arg == "--") {
      optionsEnded = true;
    } else if (isOption && (arg == "-h" || arg == "--help")) {
      line.help = true;
    } else if (isOption && arg == "--version") {
      line.version = true;
    } else if (isOption && (arg == "-o" || arg == "--output")) {
      if (i + 1 == args.size()) {
        *problem = arg + " needs a file name";
        return std::nullopt;
      }
      // The next argument is taken whatever it looks like: "-o --help" names a file called
      // "--help".
      if (!setOutput(args[++i])) return std::nullopt;
    } else if (isOption && arg.rfind("--output=", 0) == 0) {
      if (!setOutput(arg.substr(9))) return std::nullopt;
    } else if (isOption && arg == "--also") {
      if (i + 1 == args.size()) {
        *problem = arg + " needs a file name";
        return std::nullopt;
      }
      if (!setFile(line.also, "--also", args[++i])) return std::nullopt;
    } else if (isOption && arg.rfind("--also=", 0) == 0) {
      if (!setFile(line.also, "--also", arg.substr(7))) return std::nullopt;
    } else if (isOption && arg.rfind("-o", 0) == 0) {
      // The exact "-o" was handled above, so something follows here: "-olist" gives "list".
      if (!setOutput(arg.substr(2))) return std::nullopt;
    } else if (isOption) {
      *problem = "unknown option " + arg;
      return std::nullopt;
    } else if (inputGiven) {
      *problem = "more than one INPUT";
      return std::nullopt;
    } else {
      inputGiven = true;
      // "-" leaves input unset, which means standard input, yet it counts as the one INPUT.
      if (arg != "-") line.input = arg;
    }
  }
  return line;
}

}  // namespace feed
