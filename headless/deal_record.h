#pragma once
// What a deal was, as heard from the game's events: the turned-up card, the bids, the
// auction, every card played and the trick winners, and the final ranking. Shared by the
// simulator, the benchmarks and the tests; it decides nothing.
#include <array>
#include <optional>
#include <string>

#include "engine/game.h"

namespace vantrel::headless {

struct SeatMove {
  Seat seat = Seat::Human;
  int value = 0;  // a bid, a hand slot or a suit
};

struct DealRecord {
  std::optional<Card> trumpCard;  // as turned up or taken, before the deal type's override
  std::optional<Card> trumpAtBidding;
  std::array<SeatMove, kSeats> bids{};
  int bidCount = 0;
  std::optional<SeatMove> auction;  // winner, named suit
  std::array<SeatMove, kSeats * kMaxCardsPerPlayer> plays{};
  int playCount = 0;
  std::array<Seat, kMaxCardsPerPlayer> trickWinners{};
  int trickCount = 0;

  void clear() { *this = DealRecord{}; }
};

// Listens to a game and fills `record`; keeps the last ranking text.
class DealRecorder final : public GameListener {
 public:
  DealRecorder(const Game& game, DealRecord& record) : game_(game), record_(record) {}

  void onGameEvent(const GameEvent& event) override;
  const std::string& ranking() const { return ranking_; }

 private:
  const Game& game_;
  DealRecord& record_;
  std::string ranking_;
};

}  // namespace vantrel::headless
