// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time and idle memory of Tarvelo beside the bare Qt dialog with the
// same controls (BareDialog.cpp), its floor, on the shipped list of 164 and on
// lists of 3 000, 30 000 and 100 000 currencies, each beside the bare dialog
// whose lists hold as many items.
//
// The programs are started in turns (bare dialog, Tarvelo, bare dialog on
// 3 000, Tarvelo on 3 000, ..., bare dialog, ...), so that whatever else the machine
// does meets them all alike. Each start runs without a display
// (QT_QPA_PLATFORM=offscreen; TARVELO_STARTUP_PLATFORM=xcb starts them on the
// display instead, such as an Xvfb server's), with TARVELO_REPORT_STARTUP=1
// and an empty settings folder of its own; it is timed from the start of the
// process until it prints its one line "startup-ready" (its dialog drawn with
// the first converted amounts, the event loop idle). Its resident memory
// (VmRSS) is read after it has stayed idle for kIdleBeforeMemory, then it is
// ended, and the next start waits kPauseBetweenStarts. The counters are the
// medians over all turns.
//
// Each Tarvelo runs from a program folder of its own, a copy of the built
// one whose "default.xml" holds the list: the program reads its lists from
// the folder it runs from.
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
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kReadyLine = "startup-ready\n";
constexpr auto kReadyTimeout = std::chrono::seconds(30);
constexpr auto kIdleBeforeMemory = std::chrono::milliseconds(500);
constexpr auto kPauseBetweenStarts = std::chrono::milliseconds(150);
constexpr int kTurns = 21;  // TARVELO_STARTUP_TURNS sets another number, for a quick look

struct Launch {
  double seconds = 0;  // from the start of the process to its ready line
  double rssKb = 0;    // resident memory once it has been idle a while
};

// The calling environment with the variables that the measurement fixes.
class ChildEnvironment {
 public:
  ChildEnvironment(const std::string& configFolder, const std::string& extra) {
    const char* display = std::getenv("TARVELO_STARTUP_PLATFORM");
    const std::string platform = display != nullptr ? display : "offscreen";
    const std::vector<std::string> fixed = {"QT_QPA_PLATFORM=" + platform, "TARVELO_REPORT_STARTUP=1",
                                            "XDG_CONFIG_HOME=" + configFolder, "XDG_DATA_HOME=" + configFolder,
                                            // Its lists are old: an automatic update that began
                                            // before the end would find a closed port here.
                                            "TARVELO_UPDATE_HOST=127.0.0.1:9", extra};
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
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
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

std::optional<Launch> LaunchOnce(const std::string& program, char** environment, std::string* error) {
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return *error = "pipe failed", std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t pid = 0;
  const auto start = std::chrono::steady_clock::now();
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environment);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    return *error = "cannot start " + program + ": " + std::strerror(spawned), std::nullopt;
  }

  std::optional<Launch> launch;
  if (AwaitReadyLine(pipeFds[0], error)) {
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::this_thread::sleep_for(kIdleBeforeMemory);
    launch = Launch{elapsed.count(), ResidentKb(pid)};
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  close(pipeFds[0]);
  return launch;
}

// A list of `count` currencies (the base row and count - 1 records), in
// shuffled order. Three letters give 17 576 codes; beyond them the codes
// repeat, and the names keep every item distinct.
std::string GeneratedList(int count) {
  std::vector<int> order(static_cast<std::size_t>(count - 1));
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin(), order.end(), std::mt19937(20260706));
  std::string text =
      "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<list>\n<date>6 July 2026</date>\n"
      "<version>0.7.4</version>\n";
  for (const int i : order) {
    const int n = i % 17576;
    const std::string code = {static_cast<char>('A' + n / 676), static_cast<char>('A' + n / 26 % 26),
                              static_cast<char>('A' + n % 26)};
    text += "<currency>\n<code><![CDATA[" + code + "]]></code>\n<name><![CDATA[Currency " + std::to_string(i) +
            "]]></name>\n<rate>" + std::to_string(1.0 + i * 0.001) + "</rate>\n</currency>\n";
  }
  return text + "</list>\n";
}

// A copy of the program in a folder of its own, with the list as its
// "default.xml".
std::string ProgramWithList(const fs::path& folder, const std::string& program, const std::string& list) {
  fs::create_directories(folder);
  const fs::path copy = folder / fs::path(program).filename();
  fs::copy_file(program, copy, fs::copy_options::overwrite_existing);
  std::ofstream(folder / "default.xml", std::ios::binary) << list;
  return copy.string();
}

struct Subject {
  std::string counter;  // the prefix of its counters
  std::string program;
  std::string items;  // the bare dialog's TARVELO_BARE_ITEMS
  std::vector<double> seconds;
  std::vector<double> rssKb;
};

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void StartupInTurns(benchmark::State& state) {
  const fs::path work = fs::temp_directory_path() / ("tarvelo-startup-" + std::to_string(getpid()));
  fs::create_directories(work / "config");

  std::vector<Subject> subjects = {{"bare", TARVELO_BARE_DIALOG, "165", {}, {}}};
#ifdef TARVELO_PROGRAM
  const std::string shipped = ReadAll(fs::path(TARVELO_PROGRAM).parent_path() / "default.xml");
  subjects.push_back({"tarvelo", ProgramWithList(work / "shipped", TARVELO_PROGRAM, shipped), "165", {}, {}});
  // Each larger list beside the bare dialog's lists of the same size.
  for (const int count : {3000, 30000, 100000}) {
    const std::string name = std::to_string(count);
    subjects.push_back({"bare_" + name, TARVELO_BARE_DIALOG, name, {}, {}});
    subjects.push_back(
        {"tarvelo_" + name, ProgramWithList(work / name, TARVELO_PROGRAM, GeneratedList(count)), name, {}, {}});
  }
#endif

  const char* turnsSet = std::getenv("TARVELO_STARTUP_TURNS");
  const int turns = turnsSet != nullptr ? std::max(1, std::atoi(turnsSet)) : kTurns;
  for (auto _ : state) {
    for (int turn = 0; turn < turns; ++turn) {
      for (Subject& subject : subjects) {
        std::string error;
        ChildEnvironment environment((work / "config").string(), "TARVELO_BARE_ITEMS=" + subject.items);
        const auto launch = LaunchOnce(subject.program, environment.get(), &error);
        if (!launch) {
          state.SkipWithError((subject.counter + ": " + error).c_str());
          fs::remove_all(work);
          return;
        }
        subject.seconds.push_back(launch->seconds);
        subject.rssKb.push_back(launch->rssKb);
        std::this_thread::sleep_for(kPauseBetweenStarts);
      }
    }
  }
  for (const Subject& subject : subjects) {
    state.counters[subject.counter + "_ns"] = Median(subject.seconds) * 1e9;
    state.counters[subject.counter + "_rss_kb"] = Median(subject.rssKb);
  }
  state.counters["turns"] = turns;
  fs::remove_all(work);
}

// One iteration holds every turn; the table reads the counters.
BENCHMARK(StartupInTurns)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
