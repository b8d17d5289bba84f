#include "players/card_choice.h"

#include <bit>

namespace vantrel {

namespace {

bool passesFilter(SuitFilter filter, Suit suit, Suit trump) {
  switch (filter.kind) {
    case SuitFilter::Kind::AnySuit:
      return true;
    case SuitFilter::Kind::AnyButTrump:
      return suit != trump;
    case SuitFilter::Kind::Only:
      break;
  }
  return suit == filter.suit;
}

}  // namespace

int PickCard(const SeatView& view, SlotMask legal, SuitFilter filter, PickMode mode) {
  const bool highest = mode == PickMode::Highest;
  const Suit trump = view.trumpSuit();
  // Beyond every strength, so the first qualifying card is taken.
  Strength best = highest ? -99 : 99;
  int chosen = -1;
  // The legal slots in ascending order, lowest bit first.
  for (unsigned rest = legal; rest != 0; rest &= rest - 1) {
    const int slot = std::countr_zero(rest);
    const Card card = view.card(slot);
    const bool better = highest ? card.strength > best : card.strength < best;
    if (better && passesFilter(filter, card.suit, trump)) {
      chosen = slot;
      best = card.strength;
    }
  }
  return chosen;
}

namespace {

// PickCard over slots that already pass the filter. Which card is better is as good as
// random, so it is taken without a branch.
int pickAmong(const SeatView& view, SlotMask slots, PickMode mode) {
  // Lowest is the highest of the strengths turned round.
  const Strength sign = mode == PickMode::Highest ? 1 : -1;
  Strength best = -99;
  int chosen = -1;
  for (unsigned rest = slots; rest != 0; rest &= rest - 1) {
    const int slot = std::countr_zero(rest);
    const Strength strength = sign * view.card(slot).strength;
    const bool better = strength > best;
    chosen = better ? slot : chosen;
    best = better ? strength : best;
  }
  return chosen;
}

}  // namespace

int ChooseCard(const SeatView& view) {
  const Seat seat = view.seat();
  const int bid = view.bid(seat);
  const int won = view.tricksWon(seat);
  const bool needsTricks = won < bid;
  // The legal set once for the whole choice; each filter of PickCard is a set of slots:
  // the trump's, the led suit's, or all but the trump's.
  const HandSlots hand = view.handMasks();
  const SlotMask legal = hand.legal;
  const SlotMask trumps = legal & hand.trumps;
  const bool holdsTrump = hand.trumps != 0;
  const bool holdsTwoTrumps = (hand.trumps & (hand.trumps - 1)) != 0;

  int chosen = -1;
  if (view.trickPosition() == 1) {
    if (!needsTricks) {
      chosen = pickAmong(view, holdsTrump ? trumps : legal, PickMode::Lowest);
    } else if (won == bid - 1 && holdsTwoTrumps) {
      chosen = pickAmong(view, trumps, PickMode::Lowest);
    } else {
      chosen = pickAmong(view, legal & ~hand.trumps, PickMode::Highest);
      if (chosen == -1) chosen = pickAmong(view, legal, PickMode::Highest);
    }
  } else if (hand.led != 0) {
    chosen = pickAmong(view, legal & hand.led, needsTricks ? PickMode::Highest : PickMode::Lowest);
  } else if (holdsTrump) {
    chosen = pickAmong(view, trumps, needsTricks ? PickMode::Lowest : PickMode::Highest);
  } else {
    chosen = pickAmong(view, legal, needsTricks ? PickMode::Lowest : PickMode::Highest);
  }

  if (chosen == -1) chosen = pickAmong(view, legal, PickMode::Lowest);
  return chosen;
}

}  // namespace vantrel
