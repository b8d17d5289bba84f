// Start-up against the floor: starts two programs in turn under the X display named by
// DISPLAY, times each from just before its start to the X server's MapNotify of its first
// managed window, reads its resident memory a second later and ends it.
//   vantrel-startup-bench [--runs N] [--game GAME] PROGRAM FLOOR
// Prints the medians, the median of the paired ratios (PROGRAM / FLOOR) and the memory ratio.
// GAME, a program that plays a whole game and prints "rss <KiB>" a second after it, gives
// the memory after a game against the same floor.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
  double startMs = 0;
  double cpuMs = 0;  // on the processor, all threads: steady where the wall clock is not
  long rssKb = 0;
};

long residentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

// Time on the processor of every thread of `pid`, from the scheduler's statistics.
double cpuMs(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  double ns = 0;
  std::error_code gone;  // the program may have ended
  for (const auto& task : std::filesystem::directory_iterator(tasks, gone)) {
    std::ifstream stat(task.path() / "schedstat");
    double onCpu = 0;
    if (stat >> onCpu) ns += onCpu;
  }
  return ns / 1e6;
}

struct Connection {
  xcb_connection_t* c = nullptr;
  ~Connection() {
    if (c != nullptr) xcb_disconnect(c);
  }
};

// Watches the root window for maps, so the first map of the program's window is seen.
std::optional<Run> timeOne(xcb_connection_t* c, xcb_window_t root, const std::string& program) {
  const auto started = Clock::now();
  pid_t pid = 0;
  std::string path = program;
  char* argv[] = {path.data(), nullptr};
  if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ) != 0) {
    std::fprintf(stderr, "startup_bench: cannot start %s\n", program.c_str());
    return std::nullopt;
  }
  std::optional<Run> run;
  while (!run) {
    std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_wait_for_event(c),
                                                                     &std::free);
    if (!event) break;
    if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
    const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
    if (map->event != root || map->override_redirect != 0) continue;
    run = Run{std::chrono::duration<double, std::milli>(Clock::now() - started).count(), cpuMs(pid),
              0};
  }
  if (run) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    run->rssKb = residentKb(pid);
  }
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  return run;
}

long rssAfterGame(const std::string& game) {
  std::unique_ptr<FILE, decltype(&pclose)> out(popen(game.c_str(), "r"), &pclose);
  if (!out) return -1;
  long rss = -1;
  char line[256];
  while (std::fgets(line, sizeof line, out.get()) != nullptr) {
    if (std::string(line).rfind("rss ", 0) == 0) rss = std::strtol(line + 4, nullptr, 10);
  }
  return rss;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 21;
  std::vector<std::string> programs;
  std::string game;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--game" && i + 1 < argc) {
      game = argv[++i];
    } else {
      programs.push_back(arg);
    }
  }
  if (programs.size() != 2) {
    std::fprintf(stderr, "usage: vantrel-startup-bench [--runs N] [--game GAME] PROGRAM FLOOR\n");
    return 2;
  }
  Connection x;
  x.c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x.c) != 0) {
    std::fprintf(stderr, "startup_bench: no X display (run it under xvfb-run -a)\n");
    return 1;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x.c)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x.c, root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(x.c);

  // One start of each first, so both find the libraries in the page cache.
  for (const std::string& p : programs) {
    if (!timeOne(x.c, root, p)) return 1;
  }
  std::vector<double> times[2], cpu[2], rss[2], ratios, cpuRatios;
  for (int r = 0; r < runs; ++r) {
    Run pair[2];
    // Alternate which goes first, so neither always follows the other.
    for (int k = 0; k < 2; ++k) {
      const int which = (r % 2 == 0) ? k : 1 - k;
      const std::optional<Run> run = timeOne(x.c, root, programs[static_cast<std::size_t>(which)]);
      if (!run) return 1;
      pair[which] = *run;
    }
    for (int k = 0; k < 2; ++k) {
      times[k].push_back(pair[k].startMs);
      cpu[k].push_back(pair[k].cpuMs);
      rss[k].push_back(static_cast<double>(pair[k].rssKb));
    }
    ratios.push_back(pair[0].startMs / pair[1].startMs);
    cpuRatios.push_back(pair[0].cpuMs / pair[1].cpuMs);
  }
  std::printf("start-up to window mapped, median of %d alternating runs:\n", runs);
  for (int k = 0; k < 2; ++k) {
    std::printf("  %-30s %6.1f ms (%5.1f ms on the processor)  %6.0f KiB resident 1 s after\n",
                programs[static_cast<std::size_t>(k)].c_str(), median(times[k]), median(cpu[k]),
                median(rss[k]));
  }
  const auto [lo, hi] = std::minmax_element(ratios.begin(), ratios.end());
  std::printf("  start-up ratio %.2fx (median of pairs; range %.2f-%.2f)\n", median(ratios), *lo,
              *hi);
  std::printf("  processor-time ratio %.2fx (median of pairs)\n", median(cpuRatios));
  std::printf("  memory ratio   %.2fx\n", median(rss[0]) / median(rss[1]));
  if (!game.empty()) {
    std::vector<double> after;
    for (int r = 0; r < 3; ++r) {
      const long kb = rssAfterGame(game);
      if (kb <= 0) {
        std::fprintf(stderr, "startup_bench: %s gave no memory figure\n", game.c_str());
        return 1;
      }
      after.push_back(static_cast<double>(kb));
    }
    std::printf("  after a whole game %.0f KiB resident, %.2fx the floor 1 s after mapping\n",
                median(after), median(after) / median(rss[1]));
  }
  return 0;
}
