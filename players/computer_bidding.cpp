#include "players/computer_bidding.h"

#include <algorithm>

#include "engine/trick_rules.h"

namespace vantrel {

namespace {

// Strengths the rule table names (As 10 is kAsStrength).
constexpr Strength kTres = 9;
constexpr Strength kRey = 8;
constexpr Strength kSota = 6;
constexpr Strength kSiete = 5;
constexpr Strength kSeis = 4;
constexpr Strength kCinco = 3;

// What the rules of one deal look at.
struct BidView {
  int m = 0;   // cards per player
  int tp = 0;  // TurnPosition: 0 mano, 3 second, 2 third, 1 last
  int bt = 0;  // BidTotal
  int t = 0;   // TrumpCount of the bidder
  Strength t1 = 0;
  Strength t2 = 0;
  Strength s1 = 0;
  Strength s2 = 0;
};

void oneCard(const BidView& v, BidEstimate& e) {
  if (v.t == 0) return;
  bool counts = false;
  switch (v.tp) {
    case 0:
      counts = true;
      break;
    case 1:
      counts = v.bt == 0 || v.t1 >= kSota;
      break;
    default:
      counts = v.bt == 0 || (v.bt == 1 && v.t1 >= kSota) || (v.bt == 2 && v.t1 >= kTres);
      break;
  }
  if (counts) ++e.SureTricks;
}

void twoCards(const BidView& v, BidEstimate& e) {
  const bool twoHigh = v.s1 >= kRey && v.s2 >= kRey;
  switch (v.tp) {
    case 0:
      if (v.t == 1 && v.t1 >= kSota) ++e.SureTricks;
      if (v.t == 2) e.SureTricks = 2;
      break;
    case 1:
      if (v.t == 1 && v.bt == 1 && v.t1 >= kSiete) ++e.SureTricks;
      if (v.t == 2) e.SureTricks = 2;
      break;
    case 2:
      if (v.t == 1) {
        if (v.t1 >= (v.bt > 0 ? kRey : kSota)) ++e.SureTricks;
      } else if (v.t == 2) {
        if ((v.t1 > kSeis && v.t2 > kSeis) || v.bt != 0) {
          e.SureTricks = 2;
        } else {
          ++e.SureTricks;
        }
      }
      break;
    default:
      if (v.t == 0) {
        if (twoHigh && v.bt == 0) ++e.SureTricks;
      } else if (v.t == 1) {
        if (twoHigh && v.bt == 1) {
          e.SureTricks = 2;
        } else if ((v.t1 >= kRey && v.bt == 2) || (v.t1 >= kSeis && v.bt == 0)) {
          e.SureTricks = 1;
        }
      } else {
        if (v.bt == 1) e.SureTricks = 2;
        if (v.bt >= 2) e.SureTricks = 1;
      }
      break;
  }
}

// Three and four cards: a high trump is a trick, any other trump or a side As a half.
void shortHand(const GameState& state, int seat, Strength sureTrump, BidEstimate& e) {
  const Suit trump = state.deal.TrumpSuit;
  for (int slot = 1; slot <= state.deal.CardsThisDeal; ++slot) {
    const Card& c = state.deal.Hands[seat][slot];
    if (c.suit == trump) {
      if (c.strength >= sureTrump) {
        ++e.SureTricks;
      } else {
        ++e.HalfTricks;
      }
    } else if (c.strength == kAsStrength) {
      ++e.HalfTricks;
    }
  }
}

void longHandWithTrump(const GameState& state, int seat, const BidView& v, BidEstimate& e) {
  const Suit trump = state.deal.TrumpSuit;
  // BT <= m / 4 with m / 4 as a fraction.
  const bool secondBidderWithRoom = v.tp == 3 && 4 * v.bt <= v.m;
  for (int slot = 1; slot <= v.m; ++slot) {
    const Card& c = state.deal.Hands[seat][slot];
    if (c.strength == kAsStrength) {
      ++e.SureTricks;
    } else if (c.suit == trump) {
      if (c.strength == kTres && v.t >= 2) {
        ++e.SureTricks;
      } else if (c.strength >= kCinco) {
        ++e.HalfTricks;
      } else {
        ++e.ThirdTricks;
      }
    } else if ((c.strength == kRey || c.strength == kTres) && secondBidderWithRoom) {
      ++e.HalfTricks;
    }
  }
}

void longHandAsesAndTreses(const GameState& state, int seat, BidEstimate& e) {
  for (int slot = 1; slot <= state.deal.CardsThisDeal; ++slot) {
    if (state.deal.Hands[seat][slot].strength >= kTres) ++e.SureTricks;
  }
}

void longHandAuction(GameState& state, int seat, BidEstimate& e) {
  PerSeat<int> highCardsBySuit{};  // indexed by suit 1..4
  for (int slot = 1; slot <= state.deal.CardsThisDeal; ++slot) {
    const Card& c = state.deal.Hands[seat][slot];
    if (c.strength >= kRey) {
      ++e.SureTricks;
      ++highCardsBySuit[toInt(c.suit)];
    }
  }
  int best = 1;
  for (int suit = 2; suit <= 4; ++suit) {
    if (highCardsBySuit[suit] > highCardsBySuit[best]) best = suit;
  }
  state.deal.PreferredTrump[seat] = suitFromInt(best);

  int highestBid = 0;  // a seat that has not bid (-1) shows nothing, which counts as 0
  for (int s = 1; s <= kSeats; ++s) highestBid = std::max(highestBid, state.deal.Bids[s]);
  if (highestBid == e.SureTricks) ++e.SureTricks;
}

}  // namespace

void EstimateBid(GameState& state) {
  const int seat = state.deal.Bidder;
  const HandAnalysis& a = state.analysis;
  BidView v;
  v.m = state.deal.CardsThisDeal;
  v.tp = state.deal.TurnPosition;
  v.bt = state.deal.BidTotal;
  v.t = a.TrumpCount[seat];
  v.t1 = a.TrumpStrengths[seat][1];
  v.t2 = a.TrumpStrengths[seat][2];
  v.s1 = state.deal.Hands[seat][1].strength;
  v.s2 = state.deal.Hands[seat][2].strength;
  BidEstimate& e = state.estimate;

  switch (v.m) {
    case 1:
      oneCard(v, e);
      return;
    case 2:
      twoCards(v, e);
      return;
    case 3:
      shortHand(state, seat, kRey, e);
      return;
    case 4:
      shortHand(state, seat, kTres, e);
      return;
    default:
      break;
  }
  switch (state.deal.DealTypeThisDeal) {
    case 'N':
    case 'U':
    case 'O':
      longHandWithTrump(state, seat, v, e);
      break;
    case 'L':
    case 'C':
      longHandAsesAndTreses(state, seat, e);
      break;
    case 'S':
      longHandAuction(state, seat, e);
      break;
    default:
      break;
  }
}

int LastBidderLimit(int bid, int sureTricks, int bidTotal, int cards, int turnPosition) {
  if (turnPosition != 1 || bidTotal + bid != cards) return bid;
  if (bid == sureTricks) return bid + 1 > cards ? bid - 1 : bid + 1;
  return bid - 1 < 0 ? bid + 1 : bid - 1;
}

int ComputerBid(GameState& state) {
  const int seat = state.deal.Bidder;
  AnalyseHand(state, seat);
  state.estimate = BidEstimate{};
  EstimateBid(state);
  // An auction hand of nothing but As, Tres and Rey that ties the highest bid would
  // otherwise bid one trick more than it holds cards.
  const int estimated = std::min(bidFromEstimate(state.estimate), state.deal.CardsThisDeal);
  const int b = LastBidderLimit(estimated, state.estimate.SureTricks, state.deal.BidTotal,
                                state.deal.CardsThisDeal, state.deal.TurnPosition);
  return state.deal.DealTypeThisDeal == 'U' ? 0 : b;
}

}  // namespace vantrel
