#include "engine/trick_rules.h"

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
bool anyWouldWin(GameState& state, Suit suit, const PerSlot<Strength>& strengths, int count) {
  for (int k = count; k >= 1; --k) {
    if (WouldWinTrick(state, Card{suit, strengths[k]})) return true;
  }
  return false;
}

bool decideLegality(GameState& state, const Card& candidate) {
  const int seat = state.trick.Turn;
  const HandAnalysis& a = state.analysis;
  const Suit led = state.trick.LedSuit;
  const Suit trump = state.deal.TrumpSuit;

  if (state.deal.TurnPosition == 1) return true;

  if (a.LedSuitCount[seat] > 0) {
    if (candidate.suit != led) return false;
    if (WouldWinTrick(state, candidate)) return true;
    return !anyWouldWin(state, led, a.LedSuitStrengths[seat], a.LedSuitCount[seat]);
  }

  if (a.TrumpCount[seat] == 0) return true;

  if (candidate.suit != trump) {
    if (state.option(Option::FalloTriunfo)) return false;
    return !anyWouldWin(state, trump, a.TrumpStrengths[seat], a.TrumpCount[seat]);
  }

  if (WouldWinTrick(state, candidate)) return true;
  return !anyWouldWin(state, trump, a.TrumpStrengths[seat], a.TrumpCount[seat]);
}

}  // namespace

void AnalyseHand(GameState& state, int seat) {
  HandAnalysis& a = state.analysis;
  const Suit trump = state.deal.TrumpSuit;
  const Suit led = state.trick.LedSuit;
  const auto& hand = state.deal.Hands[seat];
  const auto& played = state.deal.Played[seat];
  // Counted in locals: stores into the analysis could otherwise alias the hand, and this
  // runs at every turn of every deal.
  int trumps = 0;
  int ledCards = 0;
  int others = 0;
  for (int slot = 1; slot <= state.deal.CardsThisDeal; ++slot) {
    if (played[slot]) continue;
    const Card card = hand[slot];
    if (card.suit == trump) a.TrumpStrengths[seat][++trumps] = card.strength;
    if (card.suit == led) {
      a.LedSuitStrengths[seat][++ledCards] = card.strength;
    } else {
      ++others;
    }
  }
  a.TrumpCount[seat] = trumps;
  a.LedSuitCount[seat] = ledCards;
  a.OtherSuitCount[seat] = others;
}

bool WouldWinTrick(GameState& state, Card card) {
  const int position = state.deal.TurnPosition;
  state.trick.TrickCards[position] = card;
  const bool wins =
      winningPositionUpTo(state.trick.TrickCards, position, state.deal.TrumpSuit) == position;
  state.trick.CandidateWins = wins;
  return wins;
}

bool IsLegalPlay(GameState& state, int slot) {
  const Card candidate = state.deal.Hands[state.trick.Turn][slot];
  const bool legal = decideLegality(state, candidate);
  state.trick.CandidateLegal = legal;
  return legal;
}

int WinningPosition(const PerPosition<Card>& trick, Suit trumpSuit) {
  return winningPositionUpTo(trick, kSeats, trumpSuit);
}

}  // namespace vantrel
