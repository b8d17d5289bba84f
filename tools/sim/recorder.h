#pragma once
// What the simulator learns of a deal while the engine plays it: the table tells it the
// turned-up card, the trick winners and the final ranking; the seat players tell it the
// bids, the cards played and the auction's trump. Nothing here decides anything.
#include <array>
#include <optional>
#include <string>

#include "engine/seat_player.h"
#include "tools/sim/quiet_table.h"

namespace vantrel::sim {

struct SeatMove {
  int seat = 0;
  int value = 0;  // a bid, or a hand slot
};

struct DealRecord {
  std::optional<Card> trumpCard;  // as turned up or taken, before the deal type's override
  std::optional<Card> trumpAtBidding;
  std::array<SeatMove, kSeats> bids{};
  int bidCount = 0;
  std::optional<SeatMove> auction;  // winner, named suit
  std::array<SeatMove, kSeats * kMaxCardsPerPlayer> plays{};
  int playCount = 0;
  std::array<int, kMaxCardsPerPlayer> trickWinners{};
  int trickCount = 0;

  void clear() { *this = DealRecord{}; }
};

class RecordingTable final : public QuietTable {
 public:
  explicit RecordingTable(DealRecord& record) : record_(record) {}

  void setTrumpPicture(int imageIndex) override;
  void setTrickWinner(std::optional<int> seat) override;
  void message(const std::string& text, MessageIcon icon) override;

  // The last message shown without an icon: the final ranking.
  const std::string& ranking() const { return ranking_; }

 private:
  DealRecord& record_;
  std::string ranking_;
};

// Decides through `inner` and notes what it decided.
class RecordingPlayer final : public SeatPlayer {
 public:
  RecordingPlayer(SeatPlayer& inner, DealRecord& record) : inner_(inner), record_(record) {}

  int bid(GameState& state) override;
  int chooseCard(GameState& state) override;
  Suit nameTrump(GameState& state, int seat) override;

 private:
  SeatPlayer& inner_;
  DealRecord& record_;
};

}  // namespace vantrel::sim
