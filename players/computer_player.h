#pragma once
// The computer strategy as a seat player: bids from the rule table, plays by the fixed
// card-choice strategy, names its preferred suit after an auction. It keeps nothing of
// its own; what it remembers (the preferred suit) is part of the game's state.
#include "engine/seat_player.h"

namespace vantrel {

class ComputerPlayer final : public SeatPlayer {
 public:
  BidChoice bid(const SeatView& view) override;
  int chooseCard(const SeatView& view) override;
  Suit nameTrump(const SeatView& view) override;
};

}  // namespace vantrel
