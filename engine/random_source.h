#pragma once
#include <cstddef>
#include <memory>

namespace vantrel {

// Uniform numbers in [0, 1). Injected so that games can be replayed from a seed.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual double uniform() = 0;
  // The same number uniform() gives next. A source that makes its numbers ahead hands
  // them out from here without a virtual call: the deal draws a hundred times.
  double draw() { return ahead_ != aheadEnd_ ? *ahead_++ : uniform(); }
  // The numbers made ahead and not drawn yet, for a caller that looks at several before
  // it knows how many it takes; skip() draws them.
  const double* aheadBegin() const { return ahead_; }
  std::size_t aheadCount() const { return static_cast<std::size_t>(aheadEnd_ - ahead_); }
  void skip(std::size_t count) { ahead_ += count; }

  // A copy standing at the same point of the sequence, for the game to come back to
  // (undo); null from a source that cannot be copied, and a game on it cannot undo.
  virtual std::unique_ptr<RandomSource> snapshot() const { return nullptr; }
  // Goes back to where `snapshot`, taken from this source, stood.
  virtual void restore(const RandomSource& /*snapshot*/) {}

 protected:
  RandomSource() = default;
  RandomSource(const RandomSource&) = default;
  RandomSource& operator=(const RandomSource&) = default;
  // The numbers made ahead, [ahead_, aheadEnd_): uniform() must go on from what is left.
  const double* ahead_ = nullptr;
  const double* aheadEnd_ = nullptr;
};

}  // namespace vantrel
