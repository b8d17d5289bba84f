#pragma once

namespace vantrel {

// The finished trick stays on the table for this long; no input is handled meanwhile.
inline constexpr double kTrickPauseSeconds = 1.5;

// A synchronous wait. Injected so that tests and the simulator never sleep.
class Pause {
 public:
  virtual ~Pause() = default;
  virtual void wait(double seconds) = 0;
};

// No wait at all: for running the engine without a window.
class NoPause final : public Pause {
 public:
  void wait(double) override {}
};

}  // namespace vantrel
