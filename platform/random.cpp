#include "random.h"

#include <bit>
#include <chrono>

namespace vantrel {

namespace {

// The parameters of MT19937-64.
constexpr std::size_t kShift = 156;
constexpr std::uint64_t kMatrix = 0xB5026F5AA96619E9;
constexpr std::uint64_t kUpper = 0xFFFFFFFF80000000;
constexpr std::uint64_t kLower = 0x7FFFFFFF;
constexpr std::uint64_t kInitMultiplier = 6364136223846793005;

constexpr std::uint64_t twisted(std::uint64_t upper, std::uint64_t lower, std::uint64_t far) {
  const std::uint64_t x = (upper & kUpper) | (lower & kLower);
  return far ^ (x >> 1) ^ ((0 - (x & 1)) & kMatrix);
}

// The top 53 bits of `word` as a fraction in [0, 1), exactly: two halves that each fit a
// double's mantissa, placed there by bits alone (the converting instruction would have to
// run one number at a time).
constexpr double fraction(std::uint64_t word) {
  constexpr std::uint64_t kExponent52 = 0x4330000000000000;  // 2^52
  constexpr double k52 = 0x1.0p52;
  const std::uint64_t v = word >> 11;
  const double high = std::bit_cast<double>(kExponent52 | (v >> 26)) - k52;
  const double low = std::bit_cast<double>(kExponent52 | (v & 0x3FFFFFF)) - k52;
  return high * 0x1.0p-27 + low * 0x1.0p-53;
}

constexpr std::uint64_t tempered(std::uint64_t y) {
  y ^= (y >> 29) & 0x5555555555555555;
  y ^= (y << 17) & 0x71D67FFFEDA60000;
  y ^= (y << 37) & 0xFFF7EEE000000000;
  return y ^ (y >> 43);
}

}  // namespace

// Other processors and compilers get the one plain version (clang will not clone a
// function the header has already called). ThreadSanitizer's g++ build crashes in the
// clones' resolver, which runs before its runtime is set up.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define VANTREL_WIDER_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define VANTREL_WIDER_VECTORS
#endif

SeededRandom::SeededRandom(std::uint64_t seed) : seed_(seed) {
  state_[0] = seed;
  for (std::size_t i = 1; i < kStateWords; ++i) {
    const std::uint64_t previous = state_[i - 1];
    state_[i] = kInitMultiplier * (previous ^ (previous >> 62)) + i;
  }
  // The block is used up: the first draw makes the first one.
  ahead_ = block_.data() + kStateWords;
  aheadEnd_ = ahead_;
}

SeededRandom& SeededRandom::operator=(const SeededRandom& other) {
  state_ = other.state_;
  block_ = other.block_;
  seed_ = other.seed_;
  ahead_ = block_.data() + other.used();
  aheadEnd_ = block_.data() + kStateWords;
  return *this;
}

std::optional<SeededRandom> SeededRandom::at(const Position& position) {
  if (position.next > kStateWords) return std::nullopt;
  SeededRandom random(position.seed);
  random.state_ = position.words;
  // The block already drawn from was made from these words as they stand.
  if (position.next < kStateWords) {
    for (std::size_t i = 0; i < kStateWords; ++i) {
      random.block_[i] = fraction(tempered(random.state_[i]));
    }
  }
  random.ahead_ = random.block_.data() + position.next;
  random.aheadEnd_ = random.block_.data() + kStateWords;
  return random;
}

// The whole state at once, in three runs without wrap-around so that each vectorises; on
// a processor with wider vectors, the wider kind, chosen when the program starts.
VANTREL_WIDER_VECTORS void SeededRandom::refill() {
  auto& mt = state_;
  constexpr std::size_t n = kStateWords;
  for (std::size_t i = 0; i < n - kShift; ++i) mt[i] = twisted(mt[i], mt[i + 1], mt[i + kShift]);
  for (std::size_t i = n - kShift; i < n - 1; ++i) {
    mt[i] = twisted(mt[i], mt[i + 1], mt[i + kShift - n]);
  }
  mt[n - 1] = twisted(mt[n - 1], mt[0], mt[kShift - 1]);
  for (std::size_t i = 0; i < n; ++i) block_[i] = fraction(tempered(mt[i]));
  ahead_ = block_.data();
}

std::uint64_t seedFromClock() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace vantrel
