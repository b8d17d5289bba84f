/*
 * Reads one deal's card count and DealType from the schedule strings; a deal outside them reads as
 * 0 cards and as the type of '\0'.
 */
#include "engine/game_state.h"

namespace vantrel {

int Schedule::cardsOfDeal(int deal) const {
  // Deal 2 takes characters 2 and 3, so in "0102" it gets 2.
  const auto first = static_cast<std::size_t>(2 * deal - 2);
  if (deal < 1 || first + 2 > mstrNumCart.size()) return 0;
  int cards = 0;
  for (std::size_t i = first; i < first + 2; ++i) {
    const char c = mstrNumCart[i];
    if (c < '0' || c > '9') return 0;
    cards = cards * 10 + (c - '0');
  }
  return cards;
}

DealType Schedule::typeOfDeal(int deal) const {
  if (deal < 1 || static_cast<std::size_t>(deal) > mstrTipJug.size()) return dealTypeOf('\0');
  return dealTypeOf(mstrTipJug[static_cast<std::size_t>(deal - 1)]);
}

}  // namespace vantrel
