#pragma once
// What one seat sees of the game: its own hand and what is public (the bids, the trick,
// the tricks won, the trump). A player decides from this and nothing else; there is no
// way from here to another seat's hand.
#include <optional>

#include "engine/game_state.h"
#include "engine/trick_rules.h"

namespace vantrel {

class SeatView {
 public:
  SeatView(const GameState& state, Seat seat) : state_(state), seat_(seat) {}
  // With the hand and legal set the game found for this seat's turn, handed on as they are.
  SeatView(const GameState& state, Seat seat, const HandSlots& turnSlots)
      : state_(state), seat_(seat), turnSlots_(&turnSlots) {}

  Seat seat() const { return seat_; }

  // The seat's own cards, slots 1..cards().
  int cards() const { return state_.deal.CardsThisDeal; }
  Card card(int slot) const { return state_.deal.Hands[seat_][slot]; }
  bool played(int slot) const { return state_.deal.Played[seat_][slot]; }

  // The deal. The computers bid with the trump even in a blind deal, as the rules say.
  DealType dealType() const { return state_.deal.DealTypeThisDeal; }
  Suit trumpSuit() const { return state_.deal.TrumpSuit; }
  int bidOrder() const { return state_.deal.bidOrder; }  // 1: the last bidder
  int bidTotal() const { return state_.deal.BidTotal; }
  int bid(Seat seat) const { return state_.deal.Bids[seat]; }  // -1 until made
  int tricksWon(Seat seat) const { return state_.deal.TricksWon[seat]; }
  Suit preferredTrump() const { return state_.deal.PreferredTrump[seat_]; }
  LegalBids legalBids() const { return vantrel::legalBids(state_); }

  // What lies open or has been played in the open: any seat may know it.
  int dealNumber() const { return state_.game.CurrentDeal; }
  Seat mano() const { return state_.game.Mano; }
  const RuleOptions& options() const { return state_.game.options; }
  // The trump card the table shows; none while it is hidden or the deal has none yet.
  std::optional<Card> shownTrump() const {
    if (!state_.deal.trumpShown || state_.deal.TrumpSuit == Suit::None) return std::nullopt;
    return Card{state_.deal.TrumpSuit, state_.deal.TrumpStrength};
  }
  int tricksPlayed() const { return state_.trick.TricksPlayed; }
  Seat trickLeader() const { return state_.trick.TrickLeader; }
  // The card `seat` played in trick `number` (from 1); none when it has not played there.
  Card cardInTrick(int number, Seat seat) const { return state_.deal.cardsByTrick[number][seat]; }

  // The trick.
  int trickPosition() const { return state_.trick.TurnPosition; }  // 1: the seat leads
  Suit ledSuit() const { return state_.trick.LedSuit; }
  // The seat's unplayed cards and the legal set of the turn, found once.
  HandSlots handMasks() const { return turnSlots_ ? *turnSlots_ : handSlots(state_, seat_); }

 private:
  const GameState& state_;
  Seat seat_;
  const HandSlots* turnSlots_ = nullptr;
};

}  // namespace vantrel
