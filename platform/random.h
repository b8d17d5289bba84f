#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/random_source.h"

namespace vantrel {

// MT19937-64, whose output the C++ standard fixes (std::mt19937_64), so a seed replays the
// same games on every standard library; the distributions of <random> are not fixed, so
// none is used. The generator makes its numbers 312 at a time anyway: they are tempered
// and turned into fractions a block at a time too, so a draw is a look-up.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed);
  // The copy's numbers ahead are its own block's.
  SeededRandom(const SeededRandom& other) { *this = other; }
  SeededRandom& operator=(const SeededRandom& other);

  double uniform() override {
    if (ahead_ == aheadEnd_) refill();
    return *ahead_++;
  }
  std::uint64_t seed() const { return seed_; }

  // The whole generator state is copied: the same draws follow from the copy.
  std::unique_ptr<RandomSource> snapshot() const override {
    return std::make_unique<SeededRandom>(*this);
  }
  void restore(const RandomSource& snapshot) override {
    if (const auto* same = dynamic_cast<const SeededRandom*>(&snapshot)) *this = *same;
  }
  // Where the generator stands, whole, for a saved game: the state of its last block and
  // how far into the block it has drawn.
  static constexpr std::size_t kStateWords = 312;
  struct Position {
    std::array<std::uint64_t, kStateWords> words{};
    std::size_t next = kStateWords;  // 0..kStateWords
    std::uint64_t seed = 0;
    friend bool operator==(const Position&, const Position&) = default;
  };
  Position position() const { return {state_, used(), seed_}; }
  // Stands where `position` says; none when it is out of range.
  static std::optional<SeededRandom> at(const Position& position);

  // At the same point of the same sequence.
  friend bool operator==(const SeededRandom& a, const SeededRandom& b) {
    return a.state_ == b.state_ && a.used() == b.used() && a.seed_ == b.seed_;
  }

 private:
  void refill();
  std::size_t used() const { return static_cast<std::size_t>(ahead_ - block_.data()); }

  std::array<std::uint64_t, kStateWords> state_{};
  std::array<double, kStateWords> block_{};
  std::uint64_t seed_ = 0;
};

// A seed taken from the clock, for the one seeding at start-up.
std::uint64_t seedFromClock();

}  // namespace vantrel
