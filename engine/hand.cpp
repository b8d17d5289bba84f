#include "engine/hand.h"

#include <array>
#include <bit>
#include <cstdint>

namespace vantrel {

namespace {

// A card's place in the order, 0..159: the trumps first when asked, then by suit, then by
// strength downwards.
constexpr int orderKey(Card c, std::optional<Suit> trumpsFirst) {
  const bool front = trumpsFirst && c.suit == *trumpsFirst;
  return (front ? 0 : 80) + toInt(c.suit) * 16 + (15 - c.strength);
}

}  // namespace

// The cards of a deck are unique, so each has a key of its own: the hand is sorted by
// marking the keys in a bit set and reading them back in order, without comparisons. (A
// hand with two equal cards, which no deal gives, is sorted by insertion.)
void sortHand(PerSlot<Card>& hand, PerSlot<int>* images, int count,
              std::optional<Suit> trumpsFirst) {
  std::array<std::uint64_t, 3> present{};
  std::array<std::uint8_t, 160> slotOfKey;  // read only where `present` says
  bool unique = true;
  for (int slot = 1; slot <= count; ++slot) {
    const int key = orderKey(hand[slot], trumpsFirst);
    const std::uint64_t bit = std::uint64_t{1} << (key & 63);
    unique = unique && (present[key >> 6] & bit) == 0;
    present[key >> 6] |= bit;
    slotOfKey[key] = static_cast<std::uint8_t>(slot);
  }
  if (unique) {
    const PerSlot<Card> cards = hand;
    const PerSlot<int> pictures = images ? *images : PerSlot<int>{};
    int to = 1;
    for (int word = 0; word < 3; ++word) {
      for (std::uint64_t rest = present[word]; rest != 0; rest &= rest - 1) {
        const int from = slotOfKey[word * 64 + std::countr_zero(rest)];
        hand[to] = cards[from];
        if (images) (*images)[to] = pictures[from];
        ++to;
      }
    }
    return;
  }
  for (int i = 2; i <= count; ++i) {
    const Card card = hand[i];
    const int key = orderKey(card, trumpsFirst);
    const int image = images ? (*images)[i] : 0;
    int j = i;
    for (; j > 1 && orderKey(hand[j - 1], trumpsFirst) > key; --j) {
      hand[j] = hand[j - 1];
      if (images) (*images)[j] = (*images)[j - 1];
    }
    hand[j] = card;
    if (images) (*images)[j] = image;
  }
}

void sortSeatHand(DealState& deal, Seat seat) {
  const bool human = seat == Seat::Human;
  const bool group = human && deal.DealTypeThisDeal != DealType::Ciega;
  sortHand(deal.Hands[seat], nullptr, deal.CardsThisDeal,
           group ? std::optional<Suit>(deal.TrumpSuit) : std::nullopt);
}

}  // namespace vantrel
