#pragma once
// How a computer player turns its hand into a bid: a fixed rule table without randomness.
#include "engine/seat_player.h"

namespace vantrel {

struct BidEstimate {
  int SureTricks = 0;
  int HalfTricks = 0;
  int ThirdTricks = 0;
  // Set in auction deals of five cards or more: the suit the seat would name.
  Suit PreferredTrump = Suit::None;
};

// The estimate of the seat to bid, from its hand, bidOrder and the bids so far.
BidEstimate EstimateBid(const SeatView& view);

// floor(Half / 2 + Sure + Third / 3), computed without fractions.
constexpr int bidFromEstimate(const BidEstimate& e) {
  return (3 * e.HalfTricks + 6 * e.SureTricks + 2 * e.ThirdTricks) / 6;
}

// The last bidder may not bring the bids to the number of tricks: it goes one up when its
// estimate is all sure tricks (one down if that is more than the cards), else one down
// (one up if that is below 0). Any other bidder keeps its bid.
int LastBidderLimit(int bid, int sureTricks, int bidTotal, int cards, int bidOrder);

// The bid of the seat to bid: estimate, the last bidder's limit and the nil rule.
BidChoice ComputerBid(const SeatView& view);

}  // namespace vantrel
