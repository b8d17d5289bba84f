#pragma once
// What the simulator and the strength bench share of a game played without a window: a
// seat's player with the processor time of each decision kept, and the seed of each game
// of a run.
#include <cstdint>
#include <vector>

#include "engine/seat_player.h"
#include "platform/clock.h"

namespace vantrel::headless {

// The seed of game `number` (from 1) of a run: the number-th output of splitmix64 started
// at the run's seed. Each game has a stream of its own, so any thread may play it.
constexpr std::uint64_t seedOfGame(std::uint64_t runSeed, std::uint64_t number) {
  std::uint64_t z = runSeed + number * 0x9E3779B97F4A7C15;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

// `Ms` is the type each decision's milliseconds are kept as: a long run keeps floats.
template <class Ms>
class TimedPlayer final : public SeatPlayer {
 public:
  TimedPlayer(SeatPlayer& player, std::vector<Ms>& ms) : player_(player), ms_(ms) {}
  BidChoice bid(const SeatView& view) override {
    return timed([&] { return player_.bid(view); });
  }
  int chooseCard(const SeatView& view) override {
    return timed([&] { return player_.chooseCard(view); });
  }
  Suit nameTrump(const SeatView& view) override {
    return timed([&] { return player_.nameTrump(view); });
  }

 private:
  template <class Decide>
  auto timed(Decide decide) {
    const double start = threadCpuSeconds();
    const auto answer = decide();
    ms_.push_back(static_cast<Ms>(1000.0 * (threadCpuSeconds() - start)));
    return answer;
  }

  SeatPlayer& player_;
  std::vector<Ms>& ms_;
};

}  // namespace vantrel::headless
