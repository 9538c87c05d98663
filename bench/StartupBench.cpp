// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time and idle memory of a dialog program: each iteration starts
// the program without a display (QT_QPA_PLATFORM=offscreen) and with
// TARVELO_REPORT_STARTUP=1, times it from the start until it prints its one
// line "startup-ready" (its dialog shown with the first converted amounts,
// the event loop idle), reads its resident memory (VmRSS) right then, and
// ends it. Tarvelo is measured against the bare Qt dialog with the same
// controls (BareDialog.cpp), its floor. Each program gets an empty settings
// folder of its own, so no user's settings are read or written.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

constexpr std::string_view kReadyLine = "startup-ready\n";
constexpr auto kReadyTimeout = std::chrono::seconds(30);

struct Launch {
  double seconds = 0;  // from the start of the process to its ready line
  double rssKb = 0;    // resident memory when it printed the line
};

// The calling environment with the variables that the measurement fixes.
class ChildEnvironment {
 public:
  explicit ChildEnvironment(const std::string& configFolder) {
    const std::vector<std::string> fixed = {"QT_QPA_PLATFORM=offscreen", "TARVELO_REPORT_STARTUP=1",
                                            "XDG_CONFIG_HOME=" + configFolder,
                                            "XDG_DATA_HOME=" + configFolder};
    for (char** e = environ; *e != nullptr; ++e) {
      const std::string_view entry(*e);
      const bool replaced = std::any_of(fixed.begin(), fixed.end(), [&](const std::string& f) {
        return entry.substr(0, entry.find('=') + 1) == f.substr(0, f.find('=') + 1);
      });
      if (!replaced) entries_.emplace_back(entry);
    }
    entries_.insert(entries_.end(), fixed.begin(), fixed.end());
    for (auto& entry : entries_) pointers_.push_back(entry.data());
    pointers_.push_back(nullptr);
  }
  char** get() { return pointers_.data(); }

 private:
  std::vector<std::string> entries_;
  std::vector<char*> pointers_;
};

double ResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kb = 0;
      status >> kb;
      return kb;
    }
    status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  return 0;
}

// Reads the child's output until the ready line; false on anything else
// (other output, the end of the output, or the time-out).
bool AwaitReadyLine(int fd, std::string* error) {
  const auto deadline = std::chrono::steady_clock::now() + kReadyTimeout;
  std::string output;
  while (output.size() < kReadyLine.size()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return *error = "no startup-ready line within 30 s", false;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) return *error = "poll failed", false;
    if (p.revents == 0) continue;
    char buffer[256];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return *error = "the program ended before it was ready", false;
    output.append(buffer, static_cast<std::size_t>(got));
  }
  if (!output.starts_with(kReadyLine)) return *error = "the program printed something else first", false;
  return true;
}

std::optional<Launch> LaunchOnce(const char* program, char** environment, std::string* error) {
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return *error = "pipe failed", std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

  char* argv[] = {const_cast<char*>(program), nullptr};
  pid_t pid = 0;
  const auto start = std::chrono::steady_clock::now();
  const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, environment);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    return *error = std::string("cannot start ") + program + ": " + std::strerror(spawned), std::nullopt;
  }

  std::optional<Launch> launch;
  if (AwaitReadyLine(pipeFds[0], error)) {
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    launch = Launch{elapsed.count(), ResidentKb(pid)};
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  close(pipeFds[0]);
  return launch;
}

void Startup(benchmark::State& state, const char* program) {
  const std::filesystem::path config =
      std::filesystem::temp_directory_path() / ("tarvelo-startup-" + std::to_string(getpid()));
  std::filesystem::create_directories(config);
  ChildEnvironment environment(config.string());

  double rssKb = 0;
  for (auto _ : state) {
    std::string error;
    const auto launch = LaunchOnce(program, environment.get(), &error);
    if (!launch) {
      state.SkipWithError(error.c_str());
      break;
    }
    state.SetIterationTime(launch->seconds);
    rssKb += launch->rssKb;
  }
  state.counters["rss_kb"] = benchmark::Counter(rssKb, benchmark::Counter::kAvgIterations);
  std::filesystem::remove_all(config);
}

BENCHMARK_CAPTURE(Startup, bare_dialog, TARVELO_BARE_DIALOG)
    ->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
#ifdef TARVELO_PROGRAM
BENCHMARK_CAPTURE(Startup, tarvelo, TARVELO_PROGRAM)
    ->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();
