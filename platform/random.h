#pragma once
#include <cstdint>
#include <random>

#include "engine/random_source.h"

namespace vantrel {

// mt19937_64's output is fixed by the standard, so a seed replays the same games on
// every standard library; the distributions of <random> are not, so none is used.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed), seed_(seed) {}
  // The top 53 bits as a fraction; through a signed integer, which converts in one step.
  double uniform() override {
    return static_cast<double>(static_cast<std::int64_t>(engine_() >> 11)) * 0x1.0p-53;
  }
  std::uint64_t seed() const { return seed_; }

 private:
  std::mt19937_64 engine_;
  std::uint64_t seed_;
};

// A seed taken from the clock, for the one seeding at start-up.
std::uint64_t seedFromClock();

}  // namespace vantrel
