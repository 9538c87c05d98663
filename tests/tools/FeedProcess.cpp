// SPDX-License-Identifier: GPL-3.0-or-later
#include "FeedProcess.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace feed_testing {

namespace {

std::string ReadAndRemove(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  ::unlink(path.c_str());
  return content.str();
}

// Between fork and exec only async-signal-safe calls are made.
[[noreturn]] void StartChild(const std::string& folder, const std::vector<char*>& argv, const char* input,
                             const std::string& outPath, const std::string& errPath, long fileSizeLimit) {
  const int in = ::open(input, O_RDONLY);
  const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (in < 0 || out < 0 || err < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0 ||
      ::chdir(folder.c_str()) != 0) {
    ::_exit(127);
  }
  ::umask(022);
  if (fileSizeLimit > 0) {
    // Without this, passing the limit kills the process instead of failing
    // the write.
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{static_cast<rlim_t>(fileSizeLimit), static_cast<rlim_t>(fileSizeLimit)};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ::execv(argv[0], argv.data());
  ::_exit(127);
}

}  // namespace

FeedRun RunFeed(const std::string& folder, const std::vector<std::string>& args, const FeedRunOptions& options) {
  // The captured streams live beside the folder, not in it, so that tests
  // can check what the tool left in the folder.
  const std::string outPath = folder + ".stdout";
  const std::string errPath = folder + ".stderr";
  std::vector<std::string> words{TARVELO_FEED_EXECUTABLE};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const std::string input = options.standardInput.empty() ? "/dev/null" : options.standardInput;

  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) StartChild(folder, argv, input.c_str(), outPath, errPath, options.fileSizeLimit);

  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("waitpid failed");
  }
  FeedRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadAndRemove(outPath);
  run.err = ReadAndRemove(errPath);
  return run;
}

}  // namespace feed_testing
