#include "engine/hand.h"

namespace vantrel {

// One insertion sort by the whole order (trumps first when asked, then suit, then
// strength downwards): the cards of a deck are unique, so the order is the same as
// sorting by strength, then by suit, then moving the trumps forward.
void sortHand(PerSlot<Card>& hand, PerSlot<int>* images, int count,
              std::optional<Suit> trumpsFirst) {
  const auto key = [&](const Card& c) {
    const bool front = trumpsFirst && c.suit == *trumpsFirst;
    return (front ? 0 : 1 << 8) | toInt(c.suit) << 4 | (kAsStrength + 1 - c.strength);
  };
  for (int i = 2; i <= count; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const Card card = hand[at];
    const int cardKey = key(card);
    const int image = images ? (*images)[at] : 0;
    std::size_t j = at;
    for (; j > 1 && key(hand[j - 1]) > cardKey; --j) {
      hand[j] = hand[j - 1];
      if (images) (*images)[j] = (*images)[j - 1];
    }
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
