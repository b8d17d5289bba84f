#pragma once
// The rules of a trick shared by the human's clicks, the computers' card choice and
// their bidding, as pure functions: nothing here writes to the game.
#include <cstdint>

#include "engine/game_state.h"

namespace vantrel {

// One seat's unplayed cards against the led suit and the trump.
struct HandAnalysis {
  int TrumpCount = 0;
  int LedSuitCount = 0;
  PerSlot<Strength> TrumpStrengths{};  // entries 1..TrumpCount, in hand order
  PerSlot<Strength> LedSuitStrengths{};
};

HandAnalysis AnalyseHand(const PerSlot<Card>& hand, const PerSlot<bool>& played, int cards,
                         Suit trump, Suit led);
// The analysis of `seat` in the deal as it stands.
HandAnalysis AnalyseHand(const GameState& state, Seat seat);

// The trick at the moment a card is asked for, as the rules need it: the card that wins
// so far (none when leading) and where the next card goes.
struct TrickView {
  Card winning;      // of the cards at positions 1..position-1
  int position = 1;  // of the card to be played
  Suit led = Suit::None;
  Suit trump = Suit::None;
  bool falloTriunfo = false;
};

// Would `card`, played at the trick's position, be the winning card of the trick? It
// takes the trick exactly when it beats the card winning so far: higher in that card's
// suit, or a trump on another suit. Asked for every card played, so inline.
inline bool WouldWinTrick(const TrickView& trick, Card card) {
  if (trick.position == 1) return true;
  const Card& best = trick.winning;
  if (card.suit == best.suit) return card.strength > best.strength;
  return card.suit == trick.trump;
}

// Why a card may not be played: the table tells the player which rule stood in the way.
enum class Legality {
  Legal,
  MustFollowSuit,   // holds the led suit and played another
  MustBeatHighest,  // a card of the same suit in the hand would take the trick, this one not
  MustTrump,        // void in the led suit, and a trump is owed
};

// May `card` be played, given the analysis of the hand it comes from, and if not, why?
Legality legalityOf(const TrickView& trick, const HandAnalysis& analysis, Card card);
inline bool IsLegalPlay(const TrickView& trick, const HandAnalysis& analysis, Card card) {
  return legalityOf(trick, analysis, card) == Legality::Legal;
}

// The trick as it stands for the seat to play.
TrickView trickViewOf(const GameState& state);

// Slots of a hand as bits: bit s is slot s.
using SlotMask = std::uint16_t;
constexpr SlotMask slotBit(int slot) {
  return static_cast<SlotMask>(1U << slot);
}
// One seat's unplayed cards, sorted the way the rules look at them, with the legal set
// of the turn: the same verdicts as IsLegalPlay card by card, found in one pass.
struct HandSlots {
  SlotMask unplayed = 0;
  SlotMask led = 0;     // of the led suit
  SlotMask trumps = 0;  // of the trump suit
  SlotMask legal = 0;   // may be played now
};
HandSlots handSlots(const GameState& state, Seat seat);
// The same from the unplayed slots of each suit (indexed by toInt(suit), 0 for no suit).
using SuitSlots = std::array<SlotMask, 5>;
HandSlots handSlots(const SuitSlots& bySuit, const PerSlot<Card>& hand, const TrickView& trick);

// May slot `slot` of `seat`'s hand be played now? False for a played or empty slot.
bool IsLegalPlay(const GameState& state, Seat seat, int slot);
// The verdict on slot `slot` of `seat`'s hand in the trick as it stands, by the rule
// above; for an unplayed slot, a refusal exactly when IsLegalPlay says no.
Legality legalityOf(const GameState& state, Seat seat, int slot);

// Every slot of `seat`'s hand that may be played now: the legal set of the turn.
PerSlot<bool> legalCards(const GameState& state, Seat seat);

// The winning position 1..4 of a complete trick, by the same rule as WouldWinTrick.
int WinningPosition(const PerPosition<Card>& trick, Suit trumpSuit);

// The bids the seat at bidOrder may make: 0..count-1 but `forbidden`.
struct LegalBids {
  int count = 0;
  std::optional<int> forbidden;
  bool allows(int bid) const { return bid >= 0 && bid < count && forbidden != bid; }
};
LegalBids legalBids(const GameState& state);

}  // namespace vantrel
