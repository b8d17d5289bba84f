#pragma once
#include <memory>

namespace vantrel {

// Uniform numbers in [0, 1). Injected so that games can be replayed from a seed.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual double uniform() = 0;

  // A copy standing at the same point of the sequence, for the game to come back to
  // (undo); null from a source that cannot be copied, and a game on it cannot undo.
  virtual std::unique_ptr<RandomSource> snapshot() const { return nullptr; }
  // Goes back to where `snapshot`, taken from this source, stood.
  virtual void restore(const RandomSource& /*snapshot*/) {}
};

}  // namespace vantrel
