#pragma once
// Where a seat's decisions come from: the computer strategy, a test script, or the
// human at the table (no SeatPlayer: the engine asks the table and waits for a click).
#include "game_state.h"

namespace vantrel {

class SeatPlayer {
 public:
  virtual ~SeatPlayer() = default;
  // The seat's bid; state.deal.Bidder and TurnPosition name the bidder and its place.
  virtual int bid(GameState& state) = 0;
  // The slot to play; state.trick.Turn and TurnPosition name the seat and its place,
  // and the seat's hand has just been analysed. The engine checks the card's legality.
  virtual int chooseCard(GameState& state) = 0;
  // The trump named by the seat after winning an auction.
  virtual Suit nameTrump(GameState& state, int seat) = 0;
};

}  // namespace vantrel
