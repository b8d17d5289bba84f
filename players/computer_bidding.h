#pragma once
// How a computer player turns its hand into a bid: a fixed rule table without randomness.
#include "engine/game_state.h"

namespace vantrel {

// Adds the bid estimate of state.deal.Bidder to state.estimate (which the caller zeroes)
// from its hand, its analysis, TurnPosition and BidTotal. In auction deals of five cards
// or more it also sets the bidder's PreferredTrump.
void EstimateBid(GameState& state);

// floor(Half / 2 + Sure + Third / 3), computed without fractions.
constexpr int bidFromEstimate(const BidEstimate& e) {
  return (3 * e.HalfTricks + 6 * e.SureTricks + 2 * e.ThirdTricks) / 6;
}

// The last bidder may not bring the bids to the number of tricks: it goes one up when its
// estimate is all sure tricks (one down if that is more than the cards), else one down
// (one up if that is below 0). Any other bidder keeps its bid.
int LastBidderLimit(int bid, int sureTricks, int bidTotal, int cards, int turnPosition);

// The bid of the computer at state.deal.Bidder: analysis, estimate, the last bidder's limit
// and the nil rule. Leaves the analysis and the estimate in the state; records nothing.
int ComputerBid(GameState& state);

}  // namespace vantrel
