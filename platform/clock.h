#pragma once

namespace vantrel {

constexpr double kSecondsPerDay = 86400.0;

// The processor time the calling thread has used, in seconds: what a computation costs,
// whatever else the machine runs.
double threadCpuSeconds();

// Seconds since local midnight.
double timeOfDay();

// Seconds from `start` to `now`, both times of day; a wait never lasts a day, so a
// `now` below `start` means midnight has passed.
constexpr double secondsBetween(double start, double now) {
  return now >= start ? now - start : now + kSecondsPerDay - start;
}

}  // namespace vantrel
