#pragma once
// Where a seat's decisions come from: the computer strategy, a test script, a hint for
// the human. The engine never calls a player: whoever drives the game asks the seat whose
// turn it is (answerTurn) and hands the answer in as an input, checked like a click.
#include "engine/seat_view.h"

namespace vantrel {

struct BidChoice {
  int bid = 0;
  // The suit the seat would name should it win the auction; None keeps the one it had.
  Suit preferredTrump = Suit::None;
};

class SeatPlayer {
 public:
  virtual ~SeatPlayer() = default;
  virtual BidChoice bid(const SeatView& view) = 0;
  virtual int chooseCard(const SeatView& view) = 0;  // a hand slot
  virtual Suit nameTrump(const SeatView& view) = 0;  // after winning an auction
};

}  // namespace vantrel
