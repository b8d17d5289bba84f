#pragma once
// The computer strategy as a seat player: bids from the rule table, plays by the fixed
// card-choice strategy, names its preferred suit after an auction.
#include "engine/seat_player.h"

namespace vantrel {

class ComputerPlayer final : public SeatPlayer {
 public:
  int bid(GameState& state) override;
  int chooseCard(GameState& state) override;
  Suit nameTrump(GameState& state, int seat) override;
};

}  // namespace vantrel
