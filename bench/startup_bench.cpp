// Start-up against the floor: starts two programs in turn under the X display named by
// DISPLAY, times each from just before its start to the X server's MapNotify of its first
// managed window, reads its resident memory a second later and ends it.
//   vantrel-startup-bench [--runs N] PROGRAM FLOOR
// Prints the medians, the median of the paired ratios (PROGRAM / FLOOR) and the memory ratio.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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
    run = Run{std::chrono::duration<double, std::milli>(Clock::now() - started).count(), 0};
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

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 15;
  std::vector<std::string> programs;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else {
      programs.push_back(arg);
    }
  }
  if (programs.size() != 2) {
    std::fprintf(stderr, "usage: vantrel-startup-bench [--runs N] PROGRAM FLOOR\n");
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
  std::vector<double> times[2], rss[2], ratios;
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
      rss[k].push_back(static_cast<double>(pair[k].rssKb));
    }
    ratios.push_back(pair[0].startMs / pair[1].startMs);
  }
  std::printf("start-up to window mapped, median of %d alternating runs:\n", runs);
  std::printf("  %-28s %7.1f ms   %7.0f KiB resident 1 s after mapping\n", programs[0].c_str(),
              median(times[0]), median(rss[0]));
  std::printf("  %-28s %7.1f ms   %7.0f KiB resident 1 s after mapping\n", programs[1].c_str(),
              median(times[1]), median(rss[1]));
  const auto [lo, hi] = std::minmax_element(ratios.begin(), ratios.end());
  std::printf("  start-up ratio %.2fx (median of pairs; range %.2f-%.2f)\n", median(ratios), *lo,
              *hi);
  std::printf("  memory ratio   %.2fx\n", median(rss[0]) / median(rss[1]));
  return 0;
}
