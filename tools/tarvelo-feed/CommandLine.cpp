// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

namespace feed {

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string* problem) {
  CommandLine line;
  bool optionsEnded = false;
  bool inputGiven = false;
  auto setOutput = [&](const std::string& value) {
    if (line.output) {
      *problem = "-o given twice";
      return false;
    }
    if (value.empty()) {
      *problem = "-o needs a file name";
      return false;
    }
    line.output = value;
    return true;
  };

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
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
      if (!setOutput(args[++i])) return std::nullopt;
    } else if (isOption && arg.rfind("--output=", 0) == 0) {
      if (!setOutput(arg.substr(9))) return std::nullopt;
    } else if (isOption && arg.rfind("-o", 0) == 0) {
      if (!setOutput(arg.substr(2))) return std::nullopt;
    } else if (isOption) {
      *problem = "unknown option " + arg;
      return std::nullopt;
    } else if (inputGiven) {
      *problem = "more than one INPUT";
      return std::nullopt;
    } else {
      inputGiven = true;
      if (arg != "-") line.input = arg;
    }
  }
  return line;
}

}  // namespace feed
