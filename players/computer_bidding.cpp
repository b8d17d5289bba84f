#include "players/computer_bidding.h"

#include <algorithm>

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
  int tp = 0;  // bidOrder: 0 mano, 3 second, 2 third, 1 last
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
void shortHand(const SeatView& view, Strength sureTrump, BidEstimate& e) {
  const Suit trump = view.trumpSuit();
  // Counted card by card without a branch, as in longHandWithTrump.
  for (int slot = 1; slot <= view.cards(); ++slot) {
    const Card c = view.card(slot);
    const bool inTrump = c.suit == trump;
    const bool sure = inTrump & (c.strength >= sureTrump);
    e.SureTricks += sure;
    e.HalfTricks += (inTrump & !sure) | (!inTrump & (c.strength == kAsStrength));
  }
}

void longHandWithTrump(const SeatView& view, const BidView& v, BidEstimate& e) {
  const Suit trump = view.trumpSuit();
  // BT <= m / 4 with m / 4 as a fraction.
  const bool secondBidderWithRoom = v.tp == 3 && 4 * v.bt <= v.m;
  // Each card's share counted without a branch: which share a card has is as good as
  // random, and a branch on it goes the wrong way too often.
  for (int slot = 1; slot <= v.m; ++slot) {
    const Card c = view.card(slot);
    const bool as = c.strength == kAsStrength;
    const bool trumpBelowAs = !as & (c.suit == trump);
    const bool sureTres = trumpBelowAs & (c.strength == kTres) & (v.t >= 2);
    const bool lesserTrump = trumpBelowAs & !sureTres;
    const bool sideHigh = !as & (c.suit != trump) & ((c.strength == kRey) | (c.strength == kTres));
    e.SureTricks += as | sureTres;
    e.HalfTricks += (lesserTrump & (c.strength >= kCinco)) | (sideHigh & secondBidderWithRoom);
    e.ThirdTricks += lesserTrump & (c.strength < kCinco);
  }
}

void longHandAsesAndTreses(const SeatView& view, BidEstimate& e) {
  for (int slot = 1; slot <= view.cards(); ++slot) {
    if (view.card(slot).strength >= kTres) ++e.SureTricks;
  }
}

void longHandAuction(const SeatView& view, BidEstimate& e) {
  NumberedArray<int, int, 4> highCardsBySuit{};  // by suit 1..4
  for (int slot = 1; slot <= view.cards(); ++slot) {
    const Card c = view.card(slot);
    if (c.strength >= kRey) {
      ++e.SureTricks;
      ++highCardsBySuit[toInt(c.suit)];
    }
  }
  int best = 1;
  for (int suit = 2; suit <= 4; ++suit) {
    if (highCardsBySuit[suit] > highCardsBySuit[best]) best = suit;
  }
  e.PreferredTrump = suitFromInt(best);

  int highestBid = 0;  // a seat that has not bid (-1) shows nothing, which counts as 0
  for (const Seat s : kAllSeats) highestBid = std::max(highestBid, view.bid(s));
  if (highestBid == e.SureTricks) ++e.SureTricks;
}

}  // namespace

BidEstimate EstimateBid(const SeatView& view) {
  BidView v;
  v.m = view.cards();
  v.tp = view.bidOrder();
  v.bt = view.bidTotal();
  // The trumps of the hand and the first two of them in hand order; nothing is played
  // while bidding.
  const Suit trump = view.trumpSuit();
  for (int slot = 1; slot <= v.m; ++slot) {
    const Card c = view.card(slot);
    if (c.suit != trump || view.played(slot)) continue;
    ++v.t;
    if (v.t == 1) v.t1 = c.strength;
    if (v.t == 2) v.t2 = c.strength;
  }
  v.s1 = view.card(1).strength;
  v.s2 = view.card(2).strength;
  BidEstimate e;

  switch (v.m) {
    case 1:
      oneCard(v, e);
      return e;
    case 2:
      twoCards(v, e);
      return e;
    case 3:
      shortHand(view, kRey, e);
      return e;
    case 4:
      shortHand(view, kTres, e);
      return e;
    default:
      break;
  }
  switch (view.dealType()) {
    case DealType::Normal:
    case DealType::Nula:
    case DealType::Oros:
      longHandWithTrump(view, v, e);
      break;
    case DealType::Libre:
    case DealType::Ciega:
      longHandAsesAndTreses(view, e);
      break;
    case DealType::Subastada:
      longHandAuction(view, e);
      break;
  }
  return e;
}

int LastBidderLimit(int bid, int sureTricks, int bidTotal, int cards, int bidOrder) {
  if (bidOrder != 1 || bidTotal + bid != cards) return bid;
  if (bid == sureTricks) return bid + 1 > cards ? bid - 1 : bid + 1;
  return bid - 1 < 0 ? bid + 1 : bid - 1;
}

BidChoice ComputerBid(const SeatView& view) {
  const BidEstimate e = EstimateBid(view);
  // An auction hand of nothing but As, Tres and Rey that ties the highest bid would
  // otherwise bid one trick more than it holds cards.
  const int estimated = std::min(bidFromEstimate(e), view.cards());
  const int b =
      LastBidderLimit(estimated, e.SureTricks, view.bidTotal(), view.cards(), view.bidOrder());
  return BidChoice{view.dealType() == DealType::Nula ? 0 : b, e.PreferredTrump};
}

}  // namespace vantrel
