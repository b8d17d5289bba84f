#include "players/card_choice.h"

#include "engine/trick_rules.h"

namespace vantrel {

namespace {

bool passesFilter(SuitFilter filter, Suit suit, Suit trump) {
  if (filter.code == SuitFilter::anySuit().code) return true;
  if (filter.code == SuitFilter::anyButTrump().code) return suit != trump;
  return toInt(suit) == filter.code;
}

}  // namespace

int PickCard(GameState& state, int seat, SuitFilter filter, PickMode mode) {
  const bool highest = mode == PickMode::Highest;
  const bool leading = state.deal.TurnPosition == 1;
  int best = highest ? -99 : 99;
  state.trick.ChosenSlot = -1;
  for (int slot = 1; slot <= state.deal.CardsThisDeal; ++slot) {
    const Card card = state.deal.Hands[seat][slot];
    const bool better = highest ? card.strength > best : card.strength < best;
    // The legality test, the dearest condition, runs last: it has no effect on the analysis.
    if (better && !state.deal.Played[seat][slot] &&
        passesFilter(filter, card.suit, state.deal.TrumpSuit) &&
        (leading || IsLegalPlay(state, slot))) {
      state.trick.ChosenSlot = slot;
      best = card.strength;
    }
  }
  return state.trick.ChosenSlot;
}

int ChooseCard(GameState& state, int seat, int position) {
  const int bid = state.deal.Bids[seat];
  const int won = state.deal.TricksWon[seat];
  const bool needsTricks = won < bid;
  const int trumps = state.analysis.TrumpCount[seat];
  const SuitFilter trump = SuitFilter::only(state.deal.TrumpSuit);
  state.trick.ChosenSlot = -1;

  if (position == 1) {
    if (!needsTricks) {
      PickCard(state, seat, trumps > 0 ? trump : SuitFilter::anySuit(), PickMode::Lowest);
    } else if (won == bid - 1 && trumps >= 2) {
      PickCard(state, seat, trump, PickMode::Lowest);
    } else if (PickCard(state, seat, SuitFilter::anyButTrump(), PickMode::Highest) == -1) {
      PickCard(state, seat, SuitFilter::anySuit(), PickMode::Highest);
    }
  } else if (state.analysis.LedSuitCount[seat] > 0) {
    PickCard(state, seat, SuitFilter::only(state.trick.LedSuit),
             needsTricks ? PickMode::Highest : PickMode::Lowest);
  } else if (trumps > 0) {
    PickCard(state, seat, trump, needsTricks ? PickMode::Lowest : PickMode::Highest);
  } else {
    PickCard(state, seat, SuitFilter::anySuit(),
             needsTricks ? PickMode::Lowest : PickMode::Highest);
  }

  if (state.trick.ChosenSlot == -1) {
    PickCard(state, seat, SuitFilter::anySuit(), PickMode::Lowest);
  }
  return state.trick.ChosenSlot;
}

}  // namespace vantrel
