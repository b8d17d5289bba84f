#pragma once
// The order of a hand, as pure functions.
#include <optional>

#include "engine/game_state.h"

namespace vantrel {

// Sorts slots 1..count: ascending suit, descending strength within a suit; with
// `trumpsFirst` the cards of that suit are then moved to the front in their order.
// `images` (the human's picture per slot), when given, moves with its cards.
void sortHand(PerSlot<Card>& hand, PerSlot<int>* images, int count,
              std::optional<Suit> trumpsFirst);
// The sort of the deal for one seat: only the human's hand groups its trumps, and not
// in a blind deal, where the order would give the hidden trump away.
void sortSeatHand(DealState& deal, Seat seat);

}  // namespace vantrel
