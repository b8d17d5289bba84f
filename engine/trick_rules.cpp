#include "engine/trick_rules.h"

#include <bit>

namespace vantrel {

namespace {

// Positions 1..last of `trick`: a higher card of the winning card's suit takes over, and
// so does a trump played on a card of another suit.
int winningPositionUpTo(const PerPosition<Card>& trick, int last, Suit trumpSuit) {
  int winner = 1;
  for (int k = 1; k <= last; ++k) {
    const Card& card = trick[k];
    if (card.suit == trick[winner].suit && card.strength > trick[winner].strength) winner = k;
    if (card.suit != trick[winner].suit && card.suit == trumpSuit) winner = k;
  }
  return winner;
}

// Would any of the first `count` strengths of `suit` win the trick?
bool anyWouldWin(const TrickView& trick, Suit suit, const PerSlot<Strength>& strengths, int count) {
  for (int k = count; k >= 1; --k) {
    if (WouldWinTrick(trick, Card{suit, strengths[k]})) return true;
  }
  return false;
}

}  // namespace

HandAnalysis AnalyseHand(const PerSlot<Card>& hand, const PerSlot<bool>& played, int cards,
                         Suit trump, Suit led) {
  HandAnalysis a;
  for (int slot = 1; slot <= cards; ++slot) {
    if (played[slot]) continue;
    const Card card = hand[slot];
    if (card.suit == trump) a.TrumpStrengths[++a.TrumpCount] = card.strength;
    if (card.suit == led) a.LedSuitStrengths[++a.LedSuitCount] = card.strength;
  }
  return a;
}

HandAnalysis AnalyseHand(const GameState& state, Seat seat) {
  return AnalyseHand(state.deal.Hands[seat], state.deal.Played[seat], state.deal.CardsThisDeal,
                     state.deal.TrumpSuit, state.trick.LedSuit);
}

Legality legalityOf(const TrickView& trick, const HandAnalysis& a, Card candidate) {
  if (trick.position == 1) return Legality::Legal;

  if (a.LedSuitCount > 0) {
    if (candidate.suit != trick.led) return Legality::MustFollowSuit;
    if (WouldWinTrick(trick, candidate)) return Legality::Legal;
    return anyWouldWin(trick, trick.led, a.LedSuitStrengths, a.LedSuitCount)
               ? Legality::MustBeatHighest
               : Legality::Legal;
  }

  if (a.TrumpCount == 0) return Legality::Legal;

  if (candidate.suit != trick.trump) {
    if (trick.falloTriunfo) return Legality::MustTrump;
    return anyWouldWin(trick, trick.trump, a.TrumpStrengths, a.TrumpCount) ? Legality::MustTrump
                                                                           : Legality::Legal;
  }

  if (WouldWinTrick(trick, candidate)) return Legality::Legal;
  return anyWouldWin(trick, trick.trump, a.TrumpStrengths, a.TrumpCount) ? Legality::MustBeatHighest
                                                                         : Legality::Legal;
}

TrickView trickViewOf(const GameState& state) {
  const int position = state.trick.TurnPosition;
  const auto& cards = state.trick.TrickCards;
  const Card winning =
      position > 1 ? cards[winningPositionUpTo(cards, position - 1, state.deal.TrumpSuit)] : Card{};
  return TrickView{winning, position, state.trick.LedSuit, state.deal.TrumpSuit,
                   state.game.options.falloTriunfo};
}

namespace {

// The slots of `slots`, all of `suit`, whose card would win the trick.
SlotMask winnersOf(SlotMask slots, Suit suit, const PerSlot<Card>& hand, const TrickView& trick) {
  if (suit != trick.winning.suit) return suit == trick.trump ? slots : 0;
  unsigned winners = 0;
  for (unsigned rest = slots; rest != 0; rest &= rest - 1) {
    const int slot = std::countr_zero(rest);
    winners |= static_cast<unsigned>(hand[slot].strength > trick.winning.strength) << slot;
  }
  return static_cast<SlotMask>(winners);
}

}  // namespace

// IsLegalPlay's rule for a whole hand: holding the led suit, its winners if any win,
// else all of it; without it, the trumps that win if any do, else any card (only the
// trumps with FALLOTRIUNFO); with neither, any card.
HandSlots handSlots(const SuitSlots& bySuit, const PerSlot<Card>& hand, const TrickView& trick) {
  HandSlots h;
  h.unplayed = bySuit[0] | bySuit[1] | bySuit[2] | bySuit[3] | bySuit[4];
  h.led = bySuit[toInt(trick.led)];
  h.trumps = bySuit[toInt(trick.trump)];
  if (trick.position == 1) {
    h.legal = h.unplayed;
  } else if (h.led != 0) {
    const SlotMask ledWinners = winnersOf(h.led, trick.led, hand, trick);
    h.legal = ledWinners != 0 ? ledWinners : h.led;
  } else if (h.trumps == 0) {
    h.legal = h.unplayed;
  } else {
    const SlotMask trumpWinners = winnersOf(h.trumps, trick.trump, hand, trick);
    if (trumpWinners != 0) {
      h.legal = trumpWinners;
    } else {
      h.legal = trick.falloTriunfo ? h.trumps : h.unplayed;
    }
  }
  return h;
}

HandSlots handSlots(const GameState& state, Seat seat) {
  const auto& hand = state.deal.Hands[seat];
  const auto& played = state.deal.Played[seat];
  SuitSlots bySuit{};
  for (int slot = 1; slot <= state.deal.CardsThisDeal; ++slot) {
    if (!played[slot]) bySuit[toInt(hand[slot].suit)] |= slotBit(slot);
  }
  return handSlots(bySuit, hand, trickViewOf(state));
}

bool IsLegalPlay(const GameState& state, Seat seat, int slot) {
  if (slot < 1 || slot > state.deal.CardsThisDeal || state.deal.Played[seat][slot]) return false;
  if (state.trick.TurnPosition == 1) return true;  // a lead needs no analysis
  return (handSlots(state, seat).legal & slotBit(slot)) != 0;
}

Legality legalityOf(const GameState& state, Seat seat, int slot) {
  return legalityOf(trickViewOf(state), AnalyseHand(state, seat), state.deal.Hands[seat][slot]);
}

PerSlot<bool> legalCards(const GameState& state, Seat seat) {
  PerSlot<bool> legal{};
  const SlotMask mask = handSlots(state, seat).legal;
  for (int slot = 1; slot <= state.deal.CardsThisDeal; ++slot) {
    legal[slot] = (mask & slotBit(slot)) != 0;
  }
  return legal;
}

int WinningPosition(const PerPosition<Card>& trick, Suit trumpSuit) {
  return winningPositionUpTo(trick, kSeats, trumpSuit);
}

LegalBids legalBids(const GameState& state) {
  const auto& deal = state.deal;
  const int count = deal.DealTypeThisDeal == DealType::Nula ? 1 : deal.CardsThisDeal + 1;
  std::optional<int> forbidden;
  // The last bidder may not bring the bids to the number of tricks.
  if (deal.CardsThisDeal >= deal.BidTotal && deal.bidOrder == 1 &&
      deal.CardsThisDeal - deal.BidTotal < count) {
    forbidden = deal.CardsThisDeal - deal.BidTotal;
  }
  return LegalBids{count, forbidden};
}

}  // namespace vantrel
