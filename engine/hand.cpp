#include "engine/hand.h"

#include <cmath>
#include <utility>

namespace vantrel {

namespace {

constexpr int kTableCentre = kTableWidth / 2;

struct SeatLayout {
  double x0;
  int y0;
  int overlap;
  int dx;
  int dy;
};

SeatLayout layoutOf(int seat, int cards, bool reveal) {
  constexpr int kRevealOverlap = 900;
  switch (seat) {
    case 1:
      return {(kTableWidth - (cards * 360 + 705)) / 2.0, 4440, 705, 0, 0};
    case 2:
      return {120, 2400, reveal ? kRevealOverlap : 0, 0, 120};
    case 3:
      return {(kTableWidth - (cards * 120 + 945)) / 2.0, 360, reveal ? kRevealOverlap : 120, 120,
              0};
    default:
      return {reveal ? 6200.0 : 6720.0, 2400, reveal ? kRevealOverlap : 0, 0, 120};
  }
}

}  // namespace

int roundHalfToEven(double value) {
  const double below = std::floor(value);
  const double fraction = value - below;
  auto result = static_cast<long long>(below);
  if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0)) ++result;
  return static_cast<int>(result);
}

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
  const bool group = human && deal.DealTypeThisDeal != 'C';
  sortHand(deal.Hands[static_cast<std::size_t>(seat)], human ? &deal.HumanCardImage : nullptr,
           deal.CardsThisDeal, group ? std::optional<Suit>(deal.TrumpSuit) : std::nullopt);
}

Twips handFacePosition(int seat, int slot, int cards, bool revealHands) {
  const SeatLayout l = layoutOf(seat, cards, revealHands);
  return {roundHalfToEven(l.x0) + (slot - 1) * (kCardWidth - l.overlap), l.y0};
}

Twips cardBackPosition(int seat, int slot, int cards, bool revealHands) {
  const SeatLayout l = layoutOf(seat, cards, revealHands);
  return {roundHalfToEven(l.x0) + (slot - 1) * l.dx, l.y0 + (slot - 1) * l.dy};
}

Twips trickPlace(int seat) {
  switch (seat) {
    case 1:
      return kHumanTrickPlace;
    case 2:
      return {3000, 2400};
    case 3:
      return {3480, 1920};
    default:
      return {4080, 2400};
  }
}

int bidButtonsLeft(int count) {
  return roundHalfToEven(kTableCentre - count * kBidButtonWidth / 2.0);
}

}  // namespace vantrel
