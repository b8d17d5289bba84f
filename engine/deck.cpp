#include "engine/deck.h"

#include <stdexcept>

namespace vantrel {

namespace {
constexpr int kMissesBeforeCount = 1024;
}  // namespace

void RefillDeck(DealState& deal, bool withTwos) {
  deal.Deck.fill(1);
  if (!withTwos) {
    for (const int two : {2, 12, 22, 32}) deal.Deck[two] = 0;
  }
}

int cardsLeft(const DealState& deal) {
  int left = 0;
  for (int n = 1; n <= kDeckSize; ++n) left += deal.Deck[n];
  return left;
}

Card DrawCard(DealState& deal, RandomSource& random) {
  int n = 0;
  for (int misses = 0;; ++misses) {
    // The product is never negative, so truncation is the floor.
    n = static_cast<int>(random.draw() * kDeckSize) + 1;
    if (n >= 1 && n <= kDeckSize && deal.Deck[n] != 0) break;
    // Retrying on an empty deck would never end. Counting the deck only after many misses
    // in a row keeps the draws cheap: with one card left, a thousand misses come once in
    // about 10^11 draws.
    if (misses % kMissesBeforeCount == kMissesBeforeCount - 1 && cardsLeft(deal) == 0) {
      throw std::logic_error("DrawCard: the deck is empty");
    }
  }
  deal.Deck[n] = 0;
  return cardFromNumber(n);
}

}  // namespace vantrel
