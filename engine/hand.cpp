#include "engine/hand.h"

namespace vantrel {

// One insertion sort by the whole order (trumps first when asked, then suit, then
// strength downwards): the cards of a deck are unique, so the order is the same as
// sorting by strength, then by suit, then moving the trumps forward.
void sortHand(PerSlot<Card>& hand, PerSlot<int>* images, int count,
              std::optional<Suit> trumpsFirst) {
  // Each card's place in the order, worked out once.
  PerSlot<int> keys{};
  for (int slot = 1; slot <= count; ++slot) {
    const Card c = hand[slot];
    const bool front = trumpsFirst && c.suit == *trumpsFirst;
    keys[slot] = (front ? 0 : 1 << 8) | toInt(c.suit) << 4 | (kAsStrength + 1 - c.strength);
  }
  for (int i = 2; i <= count; ++i) {
    const int key = keys[i];
    const Card card = hand[i];
    const int image = images ? (*images)[i] : 0;
    int j = i;
    for (; j > 1 && keys[j - 1] > key; --j) {
      keys[j] = keys[j - 1];
      hand[j] = hand[j - 1];
      if (images) (*images)[j] = (*images)[j - 1];
    }
    keys[j] = key;
    hand[j] = card;
    if (images) (*images)[j] = image;
  }
}

void sortSeatHand(DealState& deal, int seat) {
  const bool human = seat == kHumanSeat;
  const bool group = human && deal.DealTypeThisDeal != DealType::Ciega;
  sortHand(deal.Hands[static_cast<std::size_t>(seat)], human ? &deal.HumanCardImage : nullptr,
           deal.CardsThisDeal, group ? std::optional<Suit>(deal.TrumpSuit) : std::nullopt);
}

}  // namespace vantrel
