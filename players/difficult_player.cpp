#include "players/difficult_player.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "engine/hand.h"
#include "engine/scoring.h"
#include "engine/trick_rules.h"
#include "players/card_choice.h"
#include "players/computer_bidding.h"

namespace vantrel {

namespace {

// A set of cards: bit (suit - 1) * 10 + strength - 1.
using CardSet = std::uint64_t;

constexpr int indexOf(Card c) {
  return (toInt(c.suit) - 1) * 10 + c.strength - 1;
}
constexpr Card cardAt(int index) {
  return Card{suitFromInt(index / 10 + 1), index % 10 + 1};
}
constexpr CardSet bitOf(Card c) {
  return CardSet{1} << indexOf(c);
}
constexpr CardSet suitSet(Suit s) {
  return s == Suit::None ? 0 : CardSet{0x3FF} << ((toInt(s) - 1) * 10);
}
// The cards of `s` that beat `strength`.
constexpr CardSet suitAbove(Suit s, Strength strength) {
  if (s == Suit::None) return 0;
  return suitSet(s) & ~(((CardSet{1} << strength) - 1) << ((toInt(s) - 1) * 10));
}
// The cards of `s` weaker than `strength`.
constexpr CardSet suitBelow(Suit s, Strength strength) {
  if (s == Suit::None || strength <= 1) return 0;
  return suitSet(s) & (((CardSet{1} << (strength - 1)) - 1) << ((toInt(s) - 1) * 10));
}
constexpr CardSet anySuitAbove(Strength strength) {
  return suitAbove(Suit::Bastos, strength) | suitAbove(Suit::Copas, strength) |
         suitAbove(Suit::Espadas, strength) | suitAbove(Suit::Oros, strength);
}
constexpr CardSet anySuitBelow(Strength strength) {
  return suitBelow(Suit::Bastos, strength) | suitBelow(Suit::Copas, strength) |
         suitBelow(Suit::Espadas, strength) | suitBelow(Suit::Oros, strength);
}
constexpr CardSet kTwos = bitOf({Suit::Bastos, 1}) | bitOf({Suit::Copas, 1}) |
                          bitOf({Suit::Espadas, 1}) | bitOf({Suit::Oros, 1});
constexpr CardSet kDeck = (CardSet{1} << kDeckSize) - 1;

constexpr std::uint64_t splitmix(std::uint64_t z) {
  z += 0x9E3779B97F4A7C15;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

// The search's own numbers, never the game's: splitmix64, the same on every library.
class Draw {
 public:
  explicit Draw(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() { return splitmix(state_++ * 0x9E3779B97F4A7C15); }
  // 0..n-1, for n up to 2^32.
  int below(int n) {
    return static_cast<int>(((next() >> 32) * static_cast<std::uint64_t>(n)) >> 32);
  }

 private:
  std::uint64_t state_;
};

// How many seats after the mano `seat` bids: the bidding order is 0 for the mano,
// then 3, 2 and 1 for the last.
int bidOrderOf(Seat seat, Seat mano) {
  return turnsFrom(seat, mano);
}

// What a card that did not take the trick says about the hand it came from: the rules
// make a seat follow suit, and beat the trick when it can.
void learnFrom(const TrickView& trick, Card card, CardSet& cannotHold) {
  const bool wins = WouldWinTrick(trick, card);
  if (card.suit == trick.led) {
    if (!wins && trick.winning.suit == trick.led) {
      cannotHold |= suitAbove(trick.led, trick.winning.strength);
    }
    return;
  }
  cannotHold |= suitSet(trick.led);
  if (trick.trump == Suit::None || trick.trump == trick.led || wins) return;
  if (card.suit == trick.trump || (!trick.falloTriunfo && trick.winning.suit == trick.trump)) {
    cannotHold |= suitAbove(trick.trump, trick.winning.strength);
  } else {
    cannotHold |= suitSet(trick.trump);
  }
}

// What a card says about the hand it came from if the seat plays by the rule strategy
// (highest or lowest card by whether it still needs tricks), beyond what the rules prove.
// Only what holds whichever branch the strategy took; ties between suits prove nothing.
void learnFromStrategy(const TrickView& trick, Card card, bool needsTricks, bool lastNeeded,
                       CardSet& cannotHold) {
  const Suit trump = trick.trump;
  const CardSet trumps = suitSet(trump);
  if (trick.position == 1) {
    if (trump == Suit::None) {
      cannotHold |= needsTricks ? anySuitAbove(card.strength) : anySuitBelow(card.strength);
    } else if (!needsTricks) {
      // The lowest trump, or without trumps the lowest card.
      cannotHold |= card.suit == trump ? suitBelow(trump, card.strength)
                                       : trumps | anySuitBelow(card.strength);
    } else if (lastNeeded) {
      // With two trumps the lowest of them, else the highest card of another suit.
      if (card.suit != trump) cannotHold |= anySuitAbove(card.strength) & ~trumps;
    } else if (card.suit != trump) {
      cannotHold |= anySuitAbove(card.strength) & ~trumps;
    } else {
      // A trump led for tricks: nothing else to lead.
      cannotHold |= ~trumps | suitAbove(trump, card.strength);
    }
    return;
  }
  const bool wins = WouldWinTrick(trick, card);
  if (card.suit == trick.led) {
    if (needsTricks) {
      cannotHold |= suitAbove(card.suit, card.strength);
    } else if (!wins) {
      cannotHold |= suitBelow(card.suit, card.strength);
    } else if (trick.winning.suit == card.suit) {
      cannotHold |=
          suitBelow(card.suit, card.strength) & suitAbove(card.suit, trick.winning.strength);
    } else {
      cannotHold |= suitBelow(card.suit, card.strength);
    }
    return;
  }
  if (trump != Suit::None && card.suit == trump) {
    if (!needsTricks) {
      cannotHold |= suitAbove(trump, card.strength);
    } else if (wins && trick.winning.suit == trump) {
      cannotHold |= suitBelow(trump, card.strength) & suitAbove(trump, trick.winning.strength);
    } else {
      cannotHold |= suitBelow(trump, card.strength);
    }
    return;
  }
  // A discard: the strategy would have trumped with any trump.
  cannotHold |= trumps | (needsTricks ? anySuitBelow(card.strength) : anySuitAbove(card.strength));
}

// What the seat knows of where the cards it cannot see may be.
struct Knowledge {
  Seat me = Seat::Human;
  int m = 0;
  Seat dealer = Seat::Human;
  Suit biddingTrump = Suit::None;  // what the others bid with; None while it is hidden
  bool trumpHidden = false;        // a blind deal's bidding
  bool turnedUpFromDeck = false;
  CardSet pool = 0;  // the cards that may lie in another hand or in the deck
  PerSeat<int> need{};
  PerSeat<CardSet> cannotHold{};  // proven by the rules
  PerSeat<CardSet> unlikely{};    // shown by the rule strategy, for a seat that follows it
  PerSeat<CardSet> playedBy{};
  std::optional<Seat> pinnedSeat;  // the dealer, holding the turned-up card the table shows
  Card pinned;
  std::array<Seat, kSeats - 1> others{};  // the most constrained first
  bool consistent = true;
};

Knowledge knowledgeOf(const SeatSnapshot& s, bool strategy) {
  Knowledge k;
  k.me = s.seat;
  k.m = s.cards;
  k.dealer = seatAfter(s.mano, kSeats - 1);  // deals before the mano
  const bool twos = s.options.usarDoses;
  k.turnedUpFromDeck = (twos && k.m == 9) || k.m < 9;
  k.trumpHidden = s.type == DealType::Ciega && !s.shownTrump;
  if (s.type == DealType::Subastada || s.type == DealType::Libre) {
    k.biddingTrump = Suit::None;
  } else if (s.type == DealType::Oros) {
    k.biddingTrump = Suit::Oros;
  } else {
    k.biddingTrump = s.trump;
  }

  CardSet known = 0;
  for (int slot = 1; slot <= k.m; ++slot) known |= bitOf(s.hand[slot]);
  for (int trick = 1; trick <= k.m; ++trick) {
    for (const Seat seat : kAllSeats) {
      const Card c = s.cardsByTrick[trick][seat];
      if (c.suit == Suit::None) continue;
      known |= bitOf(c);
      k.playedBy[seat] |= bitOf(c);
    }
  }
  k.pool = (twos ? kDeck : kDeck & ~kTwos) & ~known;
  // In OROS and after an auction the table shows an As, not the turned-up card.
  const bool turnedUpShown =
      s.shownTrump && s.type != DealType::Oros && s.type != DealType::Subastada;
  if (turnedUpShown) {
    const CardSet turned = bitOf(*s.shownTrump);
    if (k.turnedUpFromDeck) {
      k.pool &= ~turned;
    } else if (k.dealer != k.me && (known & turned) == 0) {
      k.pinnedSeat = k.dealer;
      k.pinned = *s.shownTrump;
      k.pool &= ~turned;
    }
  }

  // The tricks so far, from the mano's lead on.
  const Suit trump = s.trump;
  PerSeat<int> won{};
  PerSeat<bool> followsStrategy{true, true, true, true};
  Seat leader = s.mano;
  for (int trick = 1; trick <= std::min(s.tricksPlayed + 1, k.m); ++trick) {
    TrickView view{Card{}, 1, Suit::None, trump, s.options.falloTriunfo};
    PerPosition<Card> cards{};
    Seat seat = leader;
    int position = 1;
    for (; position <= kSeats; ++position, seat = nextSeat(seat)) {
      const Card c = s.cardsByTrick[trick][seat];
      if (c.suit == Suit::None) break;
      view.position = position;
      if (position == 1) view.led = c.suit;
      if (position > 1 && seat != k.me) learnFrom(view, c, k.cannotHold[seat]);
      if (strategy && seat != k.me && followsStrategy[seat]) {
        // A card the strategy says it could not hold: the seat plays some other way.
        if ((k.unlikely[seat] & bitOf(c)) != 0) {
          followsStrategy[seat] = false;
          k.unlikely[seat] = 0;
        } else {
          const int bid = s.bids[seat];
          learnFromStrategy(view, c, won[seat] < bid, won[seat] == bid - 1, k.unlikely[seat]);
        }
      }
      if (WouldWinTrick(view, c)) view.winning = c;
      cards[position] = c;
    }
    if (position <= kSeats) break;
    leader = seatAfter(leader, WinningPosition(cards, trump) - 1);
    ++won[leader];
  }
  for (const Seat seat : kAllSeats) {
    if (!followsStrategy[seat]) k.unlikely[seat] = 0;
    k.unlikely[seat] &= ~k.cannotHold[seat];
  }

  int total = 0;
  auto other = k.others.begin();
  for (const Seat seat : kAllSeats) {
    if (seat == k.me) continue;
    k.need[seat] = k.m - std::popcount(k.playedBy[seat]) - (seat == k.pinnedSeat ? 1 : 0);
    total += k.need[seat];
    *other++ = seat;
  }
  k.consistent = total <= std::popcount(k.pool);
  const auto slack = [&](Seat seat) {
    return std::popcount(k.pool & ~k.cannotHold[seat] & ~k.unlikely[seat]) - k.need[seat];
  };
  std::stable_sort(k.others.begin(), k.others.end(),
                   [&](Seat a, Seat b) { return slack(a) < slack(b); });
  return k;
}

struct Hands {
  PerSeat<CardSet> unplayed{};  // of the other seats
  CardSet deck = 0;
};

// Deals the pool to the other seats, the most constrained first, each from the cards it
// may hold; what is left stays in the deck. False when a seat is left short.
// Constraints: 2 all, 1 the rules' only, 0 none.
bool dealPool(const Knowledge& k, Draw& draw, int constraints, Hands& out) {
  CardSet left = k.pool;
  std::array<int, kDeckSize> places{};
  for (const Seat seat : k.others) {
    CardSet allowed = left;
    if (constraints >= 1) allowed &= ~k.cannotHold[seat];
    if (constraints >= 2) allowed &= ~k.unlikely[seat];
    int count = 0;
    for (CardSet rest = allowed; rest != 0; rest &= rest - 1) {
      places[static_cast<std::size_t>(count++)] = std::countr_zero(rest);
    }
    const int need = k.need[seat];
    if (count < need) return false;
    CardSet chosen = 0;
    for (int i = 0; i < need; ++i) {
      const int j = i + draw.below(count - i);
      std::swap(places[static_cast<std::size_t>(i)], places[static_cast<std::size_t>(j)]);
      chosen |= CardSet{1} << places[static_cast<std::size_t>(i)];
    }
    left &= ~chosen;
    out.unplayed[seat] = chosen | (seat == k.pinnedSeat ? bitOf(k.pinned) : 0);
  }
  out.deck = left;
  return true;
}

Card pickFrom(CardSet set, Draw& draw) {
  int index = draw.below(std::popcount(set));
  for (; index > 0; --index) set &= set - 1;
  return cardAt(std::countr_zero(set));
}

// The search over one decision: the worlds, the rule table's bids in them, the playouts.
class Search {
 public:
  Search(const SeatSnapshot& s, const SearchBudget& budget)
      : s_(s), budget_(budget), k_(knowledgeOf(s, budget.playInference)) {
    for (GameState* g : {&world_, &scratch_, &bidding_}) {
      g->game.ScoreLines.clear();
      g->game.options = s.options;
      g->game.Mano = s.mano;
      g->deal.CardsThisDeal = s.cards;
      g->deal.DealTypeThisDeal = s.type;
    }
    bidding_.phase = Phase::Bidding;
    biddingOrder_ = seatsFrom(s.mano);
  }

  bool usable() const { return k_.consistent; }

  // Fills world_ with a deal of the hidden cards that agrees with the table; with bid
  // inference, one in which the others' bids are the rule table's, when one is found.
  bool sampleWorld(Draw& draw) {
    const bool inferring = budget_.bidInference && anyBidToCheck();
    const int tries = inferring ? std::max(1, budget_.triesPerWorld) : 1;
    int best = kSeats + 1;
    Hands bestHands;
    Suit bestTrump = Suit::None;
    PerSeat<Suit> bestPreferred{};
    for (int attempt = 0; attempt < tries; ++attempt) {
      Hands hands;
      if (!dealt(hands, draw)) return false;
      const Suit trump = dealtTrump(hands, draw);
      for (const Seat seat : k_.others) preferred_[seat] = suitFromInt(draw.below(4) + 1);
      buildWorld(hands, trump);
      const int misses = inferring ? bidMisses(trump, best) : 0;
      if (misses < best) {
        best = misses;
        bestHands = hands;
        bestTrump = trump;
        bestPreferred = preferred_;
      }
      if (best <= tolerance_) break;
    }
    // Bids no world explains (a seat that does not follow the rule table) are let pass
    // from then on, rather than searched for in every world.
    tolerance_ = std::max(tolerance_, best);
    buildWorld(bestHands, bestTrump);
    preferred_ = bestPreferred;
    return true;
  }

  // The points the seat makes in the world with each choice, added to `totals`.
  void evaluate(const std::vector<int>& choices, std::vector<double>& totals) {
    if (auctionTotals_.size() != choices.size()) auctionTotals_.assign(choices.size(), {});
    for (std::size_t i = 0; i < choices.size(); ++i) {
      scratch_.deal = world_.deal;
      scratch_.trick = world_.trick;
      followTrick();
      switch (s_.ask) {
        case SeatSnapshot::Ask::Bid:
          if (bidRound(choices[i]) == s_.seat) {
            auctionWon(auctionTotals_[i]);
            continue;
          }
          startPlay();
          break;
        case SeatSnapshot::Ask::Trump:
          scratch_.deal.TrumpSuit = suitFromInt(choices[i]);
          startPlay();
          break;
        case SeatSnapshot::Ask::Card:
          playCard(s_.seat, choices[i]);
          break;
      }
      playOut();
      const int w = worth();
      totals[i] += w;
      for (double& t : auctionTotals_[i]) t += w;
    }
  }

  // A bid's worth: with an auction to win, as if the seat named the one suit that does best
  // over the worlds whenever it wins.
  std::vector<double> values(const std::vector<double>& totals) const {
    if (s_.ask != SeatSnapshot::Ask::Bid || s_.type != DealType::Subastada) return totals;
    std::vector<double> v(totals.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
      v[i] = *std::max_element(auctionTotals_[i].begin(), auctionTotals_[i].end());
    }
    return v;
  }

 private:
  // The seat's points: what wins games against the rule table too, as the bench found no
  // gain in counting the others' points or, in the last deal, ending on top.
  int worth() const {
    const DealState& deal = scratch_.deal;
    return dealPoints(deal.Bids[s_.seat], deal.TricksWon[s_.seat], deal.TrumpSuit, s_.options);
  }

  // A deal of the pool by every constraint; when they cannot all be met (a seat that
  // does not play by the strategy), by the rules' alone, and from then on so.
  bool dealt(Hands& hands, Draw& draw) {
    for (; constraints_ >= 0; --constraints_) {
      for (int attempt = 0; attempt < 24; ++attempt) {
        if (dealPool(k_, draw, constraints_, hands)) return true;
      }
    }
    constraints_ = 0;
    return false;
  }

  bool anyBidToCheck() const {
    for (const Seat seat : k_.others) {
      if (s_.bids[seat] >= 0) return true;
    }
    return false;
  }

  // The trump the deal was dealt with, as the others bid with it: a blind deal's hidden
  // trump comes from the deck or is the dealer's last card.
  Suit dealtTrump(const Hands& hands, Draw& draw) const {
    if (!k_.trumpHidden) return k_.biddingTrump;
    CardSet from = hands.deck;
    if (!k_.turnedUpFromDeck) {
      from = 0;
      if (k_.dealer == s_.seat) {
        for (int slot = 1; slot <= k_.m; ++slot) from |= bitOf(s_.hand[slot]);
      } else {
        from = hands.unplayed[k_.dealer];
      }
    }
    return from != 0 ? pickFrom(from, draw).suit : Suit::None;
  }

  // The world's deal as the game would hold it: hands sorted as dealt, the trick so far.
  void buildWorld(const Hands& hands, Suit dealtTrump) {
    DealState& deal = world_.deal;
    deal.TrumpSuit = dealtTrump;
    for (const Seat seat : k_.others) {
      const CardSet all = hands.unplayed[seat] | k_.playedBy[seat];
      int slot = 0;
      for (CardSet rest = all; rest != 0; rest &= rest - 1) {
        deal.Hands[seat][++slot] = cardAt(std::countr_zero(rest));
      }
      sortSeatHand(deal, seat);
      for (slot = 1; slot <= k_.m; ++slot) {
        deal.Played[seat][slot] = (k_.playedBy[seat] & bitOf(deal.Hands[seat][slot])) != 0;
      }
    }
    deal.Hands[s_.seat] = s_.hand;
    deal.Played[s_.seat] = s_.played;
    deal.Bids = s_.bids;
    deal.TricksWon = s_.tricksWon;
    deal.BidTotal = s_.bidTotal;
    deal.bidOrder = bidOrderOf(s_.seat, s_.mano);
    TrickState& trick = world_.trick;
    trick = TrickState{};
    trick.TurnPosition = s_.turnPosition;
    trick.TricksPlayed = s_.tricksPlayed;
    trick.TrickLeader = s_.trickLeader;
    trick.Turn = s_.seat;
    if (s_.ask == SeatSnapshot::Ask::Card) {
      deal.TrumpSuit = s_.trump;
      Seat seat = s_.trickLeader;
      for (int position = 1; position < s_.turnPosition; ++position, seat = nextSeat(seat)) {
        trick.TrickCards[position] = s_.cardsByTrick[s_.tricksPlayed + 1][seat];
      }
      if (s_.turnPosition > 1) trick.LedSuit = trick.TrickCards[1].suit;
    }
  }

  // How many of the others' bids the rule table would not have made in this world; stops
  // counting beyond `enough`.
  int bidMisses(Suit trump, int enough) {
    DealState& deal = bidding_.deal;
    deal.TrumpSuit = trump;
    int misses = 0;
    for (const Seat seat : k_.others) {
      if (s_.bids[seat] < 0) continue;
      deal.Hands[seat] = world_.deal.Hands[seat];
      deal.Played[seat] = {};
      deal.Bids.fill(-1);
      deal.BidTotal = 0;
      for (const Seat before : biddingOrder_) {
        if (before == seat) break;
        deal.Bids[before] = s_.bids[before];
        deal.BidTotal += s_.bids[before];
      }
      deal.bidOrder = bidOrderOf(seat, s_.mano);
      deal.Bidder = seat;
      if (ComputerBid(SeatView(bidding_, seat)).bid != s_.bids[seat] && ++misses >= enough) break;
    }
    return misses;
  }

  // The rest of the bidding after the seat's `bid`; the auction's winner, none without one.
  std::optional<Seat> bidRound(int bid) {
    DealState& deal = scratch_.deal;
    deal.Bids[s_.seat] = bid;
    deal.BidTotal += bid;
    PerSeat<Suit> named = preferred_;
    bool after = false;
    for (const Seat seat : biddingOrder_) {
      if (seat == s_.seat) {
        after = true;
        continue;
      }
      if (!after) continue;
      deal.bidOrder = bidOrderOf(seat, s_.mano);
      deal.Bidder = seat;
      const BidChoice choice = ComputerBid(SeatView(scratch_, seat));
      deal.Bids[seat] = choice.bid;
      deal.BidTotal += choice.bid;
      if (choice.preferredTrump != Suit::None) named[seat] = choice.preferredTrump;
    }
    if (s_.type != DealType::Subastada) return std::nullopt;
    Seat winner = s_.mano;
    Seat seat = s_.mano;
    for (int i = 1; i < kSeats; ++i) {
      seat = nextSeat(seat);
      if (deal.Bids[seat] > deal.Bids[winner]) winner = seat;
    }
    deal.TrumpSuit = named[winner];
    return winner;
  }

  // The seat won the auction in this world: each suit played out.
  void auctionWon(std::array<double, 4>& bySuit) {
    afterBids_ = scratch_.deal;
    for (int suit = 1; suit <= 4; ++suit) {
      scratch_.deal = afterBids_;
      scratch_.deal.TrumpSuit = suitFromInt(suit);
      startPlay();
      followTrick();
      playOut();
      bySuit[static_cast<std::size_t>(suit - 1)] += worth();
    }
  }

  void startPlay() {
    TrickState& trick = scratch_.trick;
    trick = TrickState{};
    trick.TrickLeader = s_.mano;
    trick.Turn = s_.mano;
    trick.TurnPosition = 1;
    scratch_.deal.TricksWon.fill(0);
  }

  // The hands by suit and the trick's winning card, kept as cards are played, so that the
  // legal set of a turn is found as the game finds it.
  void followTrick() {
    const DealState& deal = scratch_.deal;
    for (const Seat seat : kAllSeats) {
      suits_[seat] = {};
      for (int slot = 1; slot <= k_.m; ++slot) {
        if (!deal.Played[seat][slot])
          suits_[seat][toInt(deal.Hands[seat][slot].suit)] |= slotBit(slot);
      }
    }
    TrickView view = trickNow();
    for (view.position = 1; view.position < scratch_.trick.TurnPosition; ++view.position) {
      const Card card = scratch_.trick.TrickCards[view.position];
      if (WouldWinTrick(view, card)) view.winning = card;
    }
    winning_ = view.winning;
  }

  TrickView trickNow() const {
    return TrickView{winning_, scratch_.trick.TurnPosition, scratch_.trick.LedSuit,
                     scratch_.deal.TrumpSuit, s_.options.falloTriunfo};
  }

  void playCard(Seat seat, int slot) {
    DealState& deal = scratch_.deal;
    TrickState& trick = scratch_.trick;
    const Card card = deal.Hands[seat][slot];
    const int position = trick.TurnPosition;
    if (WouldWinTrick(trickNow(), card)) winning_ = card;
    suits_[seat][toInt(card.suit)] &= static_cast<SlotMask>(~slotBit(slot));
    trick.TrickCards[position] = card;
    deal.Played[seat][slot] = true;
    if (position == 1) trick.LedSuit = card.suit;
    if (position < kSeats) {
      trick.TurnPosition = position + 1;
      trick.Turn = nextSeat(seat);
      return;
    }
    const Seat winner =
        seatAfter(trick.TrickLeader, WinningPosition(trick.TrickCards, deal.TrumpSuit) - 1);
    ++deal.TricksWon[winner];
    ++trick.TricksPlayed;
    trick.TrickLeader = winner;
    trick.Turn = winner;
    trick.TrickCards = {};
    trick.LedSuit = Suit::None;
    trick.TurnPosition = 1;
  }

  // The rest of the deal with the rule strategy in every seat.
  void playOut() {
    while (scratch_.trick.TricksPlayed < k_.m) {
      const Seat seat = scratch_.trick.Turn;
      const HandSlots hand = handSlots(suits_[seat], scratch_.deal.Hands[seat], trickNow());
      playCard(seat, ChooseCard(SeatView(scratch_, seat, hand)));
    }
  }

  const SeatSnapshot& s_;
  const SearchBudget& budget_;
  Knowledge k_;
  GameState world_;
  GameState scratch_;
  GameState bidding_;
  std::array<Seat, kSeats> biddingOrder_{};
  PerSeat<Suit> preferred_{};
  int tolerance_ = 0;
  int constraints_ = 2;
  PerSeat<SuitSlots> suits_{};
  Card winning_;
  std::vector<std::array<double, 4>> auctionTotals_;
  DealState afterBids_;
};

std::vector<int> choicesOf(const SeatSnapshot& s) {
  std::vector<int> choices;
  switch (s.ask) {
    case SeatSnapshot::Ask::Bid:
      for (int bid = 0; bid < s.legalBids.count; ++bid) {
        if (s.legalBids.allows(bid)) choices.push_back(bid);
      }
      break;
    case SeatSnapshot::Ask::Trump:
      for (int suit = 1; suit <= 4; ++suit) choices.push_back(suit);
      break;
    case SeatSnapshot::Ask::Card:
      for (unsigned rest = s.legalCards; rest != 0; rest &= rest - 1) {
        choices.push_back(std::countr_zero(rest));
      }
      break;
  }
  return choices;
}

}  // namespace

SeatSnapshot snapshotOf(const SeatView& view, SeatSnapshot::Ask ask) {
  SeatSnapshot s;
  s.ask = ask;
  s.seat = view.seat();
  s.cards = view.cards();
  s.dealNumber = view.dealNumber();
  s.mano = view.mano();
  s.turnPosition = view.trickPosition();
  s.bidTotal = view.bidTotal();
  s.tricksPlayed = view.tricksPlayed();
  s.trickLeader = view.trickLeader();
  s.type = view.dealType();
  s.shownTrump = view.shownTrump();
  s.trump = s.shownTrump ? s.shownTrump->suit : Suit::None;
  s.options = view.options();
  for (int slot = 1; slot <= s.cards; ++slot) {
    s.hand[slot] = view.card(slot);
    s.played[slot] = view.played(slot);
  }
  for (const Seat seat : kAllSeats) {
    s.bids[seat] = view.bid(seat);
    s.tricksWon[seat] = view.tricksWon(seat);
  }
  for (int trick = 1; trick <= s.cards; ++trick) {
    for (const Seat seat : kAllSeats) s.cardsByTrick[trick][seat] = view.cardInTrick(trick, seat);
  }
  if (ask == SeatSnapshot::Ask::Bid) s.legalBids = view.legalBids();
  if (ask == SeatSnapshot::Ask::Card) s.legalCards = view.handMasks().legal;
  return s;
}

bool mayHold(const SeatSnapshot& snapshot, Seat seat, Card card) {
  const Knowledge k = knowledgeOf(snapshot, false);
  if (seat == k.pinnedSeat && card == k.pinned) return true;
  return (k.pool & ~k.cannotHold[seat] & bitOf(card)) != 0;
}

std::uint64_t decisionSeed(std::uint64_t gameSeed, const SeatSnapshot& s) {
  int step = 0;
  if (s.ask == SeatSnapshot::Ask::Trump) step = 1;
  if (s.ask == SeatSnapshot::Ask::Card) {
    step = 2 + static_cast<int>(std::count(s.played.begin(), s.played.begin() + s.cards, true));
  }
  std::uint64_t h = splitmix(gameSeed);
  h = splitmix(h ^ static_cast<std::uint64_t>(s.dealNumber));
  h = splitmix(h ^ static_cast<std::uint64_t>(s.seat));
  return splitmix(h ^ static_cast<std::uint64_t>(step));
}

int searchDecision(const SeatSnapshot& snapshot, std::uint64_t seed, const SearchBudget& budget,
                   const std::atomic<bool>* cancel) {
  const std::vector<int> choices = choicesOf(snapshot);
  if (choices.empty()) return snapshot.ask == SeatSnapshot::Ask::Card ? -1 : 0;
  if (choices.size() == 1) return choices.front();
  Search search(snapshot, budget);
  if (!search.usable()) return choices.front();
  const int worlds = snapshot.ask == SeatSnapshot::Ask::Card ? budget.cardWorlds : budget.bidWorlds;
  Draw draw(seed);
  std::vector<double> totals(choices.size(), 0);
  for (int w = 0; w < worlds; ++w) {
    if (cancel && cancel->load(std::memory_order_relaxed)) break;
    if (!search.sampleWorld(draw)) break;
    search.evaluate(choices, totals);
  }
  const std::vector<double> values = search.values(totals);
  const auto best = std::max_element(values.begin(), values.end());
  return choices[static_cast<std::size_t>(best - values.begin())];
}

int DifficultPlayer::decide(const SeatView& view, SeatSnapshot::Ask ask) const {
  const SeatSnapshot snapshot = snapshotOf(view, ask);
  return searchDecision(snapshot, decisionSeed(gameSeed_, snapshot), budget_);
}

// The bid carries no preferred suit: the trump is searched for when the auction is won.
BidChoice DifficultPlayer::bid(const SeatView& view) {
  return BidChoice{decide(view, SeatSnapshot::Ask::Bid), Suit::None};
}

int DifficultPlayer::chooseCard(const SeatView& view) {
  return decide(view, SeatSnapshot::Ask::Card);
}

Suit DifficultPlayer::nameTrump(const SeatView& view) {
  return suitFromInt(decide(view, SeatSnapshot::Ask::Trump));
}

}  // namespace vantrel
