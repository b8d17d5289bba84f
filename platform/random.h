#pragma once
#include <cstdint>
#include <memory>
#include <random>

#include "engine/random_source.h"

namespace vantrel {

// mt19937_64's output is fixed by the standard, so a seed replays the same games on
// every standard library; the distributions of <random> are not, so none is used.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed), seed_(seed) {}
  double uniform() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
  std::uint64_t seed() const { return seed_; }

  // The whole generator state is copied: the same draws follow from the copy.
  std::unique_ptr<RandomSource> snapshot() const override {
    return std::make_unique<SeededRandom>(*this);
  }
  void restore(const RandomSource& snapshot) override {
    if (const auto* same = dynamic_cast<const SeededRandom*>(&snapshot)) *this = *same;
  }
  // At the same point of the same sequence.
  friend bool operator==(const SeededRandom& a, const SeededRandom& b) {
    return a.engine_ == b.engine_ && a.seed_ == b.seed_;
  }

 private:
  std::mt19937_64 engine_;
  std::uint64_t seed_;
};

// A seed taken from the clock, for the one seeding at start-up.
std::uint64_t seedFromClock();

}  // namespace vantrel
