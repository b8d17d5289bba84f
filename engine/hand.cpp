#include "engine/hand.h"

#include <utility>

namespace vantrel {

void sortHand(PerSlot<Card>& hand, PerSlot<int>* images, int count,
              std::optional<Suit> trumpsFirst) {
  const auto swapSlots = [&](int a, int b) {
    std::swap(hand[static_cast<std::size_t>(a)], hand[static_cast<std::size_t>(b)]);
    if (images)
      std::swap((*images)[static_cast<std::size_t>(a)], (*images)[static_cast<std::size_t>(b)]);
  };
  const auto at = [&](int slot) -> const Card& { return hand[static_cast<std::size_t>(slot)]; };

  for (int i = 1; i < count; ++i) {
    for (int j = i + 1; j <= count; ++j) {
      if (at(i).strength < at(j).strength) swapSlots(i, j);
    }
  }
  for (int e = count - 1; e >= 1; --e) {
    for (int f = 1; f <= e; ++f) {
      if (at(f).suit > at(f + 1).suit) swapSlots(f, f + 1);
    }
  }
  if (!trumpsFirst) return;
  int target = 1;
  for (int e = 1; e <= count; ++e) {
    if (at(e).suit != *trumpsFirst) continue;
    for (int k = e; k > target; --k) swapSlots(k, k - 1);
    ++target;
  }
}

void sortSeatHand(DealState& deal, int seat) {
  const bool human = seat == kHumanSeat;
  const bool group = human && deal.DealTypeThisDeal != DealType::Ciega;
  sortHand(deal.Hands[static_cast<std::size_t>(seat)], human ? &deal.HumanCardImage : nullptr,
           deal.CardsThisDeal, group ? std::optional<Suit>(deal.TrumpSuit) : std::nullopt);
}

}  // namespace vantrel
