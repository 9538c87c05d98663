// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramProcess.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <stdexcept>

// Starts a program with fork and execve, its standard output and error each going into a pipe, and
// gathers both until the program closes them. One poll loop reads the two pipes together, because
// a child that fills an unread pipe would block. The same loop keeps the time limit and sends the
// early SIGTERM, and the child is waited for only after it. The argument and environment arrays
// are built before the fork, so that the child need not allocate memory.
extern char** environ;

namespace testing_support {

namespace {

// The pointers lead into the strings themselves, so `words` must outlive them unchanged. execve
// finds the end by the null pointer.
std::vector<char*> Pointers(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

// Entries with a changed name are left out first and those with a value added at the end, so an
// inherited variable never appears beside its new value.
std::vector<std::string> EnvironmentWith(
    const std::vector<std::pair<std::string, std::optional<std::string>>>& changes) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('='));
    bool changed = false;
    for (const auto& change : changes) changed = changed || change.first == name;
    if (!changed) environment.push_back(text);
  }
  for (const auto& [name, value] : changes) {
    if (value) environment.push_back(name + "=" + *value);
  }
  return environment;
}

ProgramRun RunProgram(std::vector<std::string> argv, std::vector<std::string> environment,
                      const std::optional<std::string>& endAfterOutput) {
  constexpr std::chrono::milliseconds kBound{60000};
  std::vector<char*> argvPointers = Pointers(argv);
  std::vector<char*> environmentPointers = Pointers(environment);

  std::array<int, 2> out{};
  std::array<int, 2> err{};
  if (::pipe(out.data()) != 0 || ::pipe(err.data()) != 0) throw std::runtime_error("pipe failed");
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    // Only async-signal-safe calls until exec.
    if (::dup2(out[1], 1) < 0 || ::dup2(err[1], 2) < 0) ::_exit(127);
    ::close(out[0]);
    ::close(err[0]);
    ::execve(argvPointers[0], argvPointers.data(), environmentPointers.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);

  ProgramRun run;
  const auto giveUp = std::chrono::steady_clock::now() + kBound;
  std::array<pollfd, 2> streams{pollfd{out[0], POLLIN, 0}, pollfd{err[0], POLLIN, 0}};
  std::array<std::string*, 2> sinks{&run.out, &run.err};
  bool ended = false;
  while (streams[0].fd >= 0 || streams[1].fd >= 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now());
    if (left.count() <= 0 && !run.boundReached) {
      run.boundReached = true;
      ::kill(child, SIGKILL);
    }
    // After the kill, waits at most a second at a time for output still in the pipes, then gives
    // up.
    const int ready = ::poll(streams.data(), streams.size(), run.boundReached ? 1000 : static_cast<int>(left.count()));
    if ((ready < 0 && errno != EINTR) || (ready == 0 && run.boundReached)) break;
    for (std::size_t i = 0; i < streams.size(); ++i) {
      if (streams[i].fd < 0 || (streams[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
      std::array<char, 4096> buffer{};
      const ssize_t got = ::read(streams[i].fd, buffer.data(), buffer.size());
      if (got > 0) {
        sinks[i]->append(buffer.data(), static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        ::close(streams[i].fd);
        // poll skips negative descriptors, and the loop ends when both are negative.
        streams[i].fd = -1;
      }
    }
    // Searches all the output so far, since the text may arrive split over two reads. The signal
    // is sent once, and reading goes on until the pipes close.
    if (!ended && endAfterOutput && run.out.find(*endAfterOutput) != std::string::npos) {
      ended = true;
      ::kill(child, SIGTERM);
    }
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  return run;
}

}  // namespace testing_support
