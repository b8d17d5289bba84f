#pragma once
// The deck of the deal in progress: refilled at every deal, drawn from at random.
#include "engine/game_state.h"
#include "engine/random_source.h"

namespace vantrel {

// Every card back in the deck; without the twos the four 2s stay out (36 cards).
void RefillDeck(DealState& deal, bool withTwos);

int cardsLeft(const DealState& deal);

// Draws n = floor(r * 40) + 1 until it hits a card still in the deck and takes it out.
// Throws std::logic_error when the deck is empty.
Card DrawCard(DealState& deal, RandomSource& random);

}  // namespace vantrel
