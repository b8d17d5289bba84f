#pragma once
// The JSON Lines transcript: one object per game start, scored deal and game end,
// appended line by line to a text that the caller writes out.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/game.h"
#include "headless/deal_record.h"

namespace vantrel::sim {

class TranscriptWriter {
 public:
  explicit TranscriptWriter(std::string& out) : out_(out) {}

  // `seed` is the game's own, which --replay takes.
  void game(std::uint64_t game, std::uint64_t seed, const GameSetup& setup, int firstDealer);
  // After the deal is scored; `dealer` is the mano before the deal, `before` the totals.
  void deal(std::uint64_t game, const GameState& state, const headless::DealRecord& record,
            int dealer, const PerSeat<int>& before);
  void end(std::uint64_t game, const PerSeat<int>& totals, const std::string& ranking);

 private:
  void key(std::string_view name);  // ,"name": (the comma unless first in the object)
  void number(std::int64_t n);
  void unsignedNumber(std::uint64_t n);
  void text(std::string_view s);
  void card(const Card& c);
  void seatArray(const PerSeat<int>& values);
  void write();

  std::string& out_;
  std::string line_;
};

}  // namespace vantrel::sim
