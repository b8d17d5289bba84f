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

int ChooseCard(const SeatView& view) {
  const int seat = view.seat();
  const int bid = view.bid(seat);
  const int won = view.tricksWon(seat);
  const bool needsTricks = won < bid;
  // The legal set once for the whole choice.
  const HandSlots hand = view.handMasks();
  const int trumps = std::popcount(hand.trumps);
  const SuitFilter trump = SuitFilter::only(view.trumpSuit());
  const auto pick = [&](SuitFilter filter, PickMode mode) {
    return PickCard(view, hand.legal, filter, mode);
  };

  int chosen = -1;
  if (view.trickPosition() == 1) {
    if (!needsTricks) {
      chosen = pick(trumps > 0 ? trump : SuitFilter::anySuit(), PickMode::Lowest);
    } else if (won == bid - 1 && trumps >= 2) {
      chosen = pick(trump, PickMode::Lowest);
    } else {
      chosen = pick(SuitFilter::anyButTrump(), PickMode::Highest);
      if (chosen == -1) chosen = pick(SuitFilter::anySuit(), PickMode::Highest);
    }
  } else if (hand.led != 0) {
    chosen =
        pick(SuitFilter::only(view.ledSuit()), needsTricks ? PickMode::Highest : PickMode::Lowest);
  } else if (trumps > 0) {
    chosen = pick(trump, needsTricks ? PickMode::Lowest : PickMode::Highest);
  } else {
    chosen = pick(SuitFilter::anySuit(), needsTricks ? PickMode::Lowest : PickMode::Highest);
  }

  if (chosen == -1) chosen = pick(SuitFilter::anySuit(), PickMode::Lowest);
  return chosen;
}

}  // namespace vantrel
