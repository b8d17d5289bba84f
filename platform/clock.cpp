/*
 * Reads the wall clock and the calling thread's CPU clock: timeOfDay gives local seconds since
 * midnight, with the fraction of the current second kept.
 */
#include "clock.h"

#include <chrono>
#include <ctime>

#include "random.h"

namespace vantrel {

double timeOfDay() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  // The difference between the clock and its time_t is added back, so 13:05:07.25 gives 13*3600 +
  // 5*60 + 7 + 0.25 = 47107.25.
  const double fraction = duration<double>(now.time_since_epoch()).count() - static_cast<double>(t);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::uint64_t seedFromClock() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace vantrel
