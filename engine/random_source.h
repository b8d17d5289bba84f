#pragma once

namespace vantrel {

// Uniform numbers in [0, 1). Injected so that games can be replayed from a seed.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual double uniform() = 0;
};

}  // namespace vantrel
