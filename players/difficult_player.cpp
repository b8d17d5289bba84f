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
#include "players/hidden_cards.h"

namespace vantrel {

namespace {

using namespace hidden;

// How many seats after the mano `seat` bids: the bidding order is 0 for the mano,
// then 3, 2 and 1 for the last.
int bidOrderOf(Seat seat, Seat mano) {
  return turnsFrom(seat, mano);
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
