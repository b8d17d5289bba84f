/*
 * Computes twip positions from seat, slot and hand size alone. layoutOf gives each seat a row
 * origin, a face overlap and a per-slot step for backs; the public functions turn these into a
 * slot's place.
 */
#include "ui/table_layout.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

constexpr int kTableCentre = kTableWidth / 2;

// x0 is the row's left edge, rounded half to even when placed. Faces step by kCardWidth minus the
// overlap; backs step by dx and dy.
struct SeatLayout {
  double x0;
  int y0;
  int overlap;
  int dx;
  int dy;
};

SeatLayout layoutOf(Seat seat, int cards, bool reveal) {
  constexpr int kRevealOverlap = 900;
  switch (seat) {
    case Seat::Human:
      // A row of faces spans 1065 + (cards-1)*360 = cards*360 + 705, so it centres: 5 cards give
      // (8100-2505)/2 = 2797.5, placed at 2798.
      return {(kTableWidth - (cards * 360 + 705)) / 2.0, 4440, 705, 0, 0};
    case Seat::Left:
      return {120, 2400, reveal ? kRevealOverlap : 0, 0, 120};
    case Seat::Top:
      return {(kTableWidth - (cards * 120 + 945)) / 2.0, 360, reveal ? kRevealOverlap : 120, 120,
              0};
    default:
      return {reveal ? 6200.0 : 6720.0, 2400, reveal ? kRevealOverlap : 0, 0, 120};
  }
}

}  // namespace

// Examples: 2.5 gives 2, 3.5 gives 4, and -0.5 gives 0, since its floor of -1 is odd.
int roundHalfToEven(double value) {
  const double below = std::floor(value);
  const double fraction = value - below;
  auto result = static_cast<long long>(below);
  if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0)) ++result;
  return static_cast<int>(result);
}

Twips handFacePosition(Seat seat, int slot, int cards, bool revealHands) {
  const SeatLayout l = layoutOf(seat, cards, revealHands);
  return {roundHalfToEven(l.x0) + (slot - 1) * (kCardWidth - l.overlap), l.y0};
}

Twips cardBackPosition(Seat seat, int slot, int cards, bool revealHands) {
  const SeatLayout l = layoutOf(seat, cards, revealHands);
  return {roundHalfToEven(l.x0) + (slot - 1) * l.dx, l.y0 + (slot - 1) * l.dy};
}

Twips trickPlace(Seat seat) {
  switch (seat) {
    case Seat::Human:
      return kHumanTrickPlace;
    case Seat::Left:
      return {3000, 2400};
    case Seat::Top:
      return {3480, 1920};
    default:
      return {4080, 2400};
  }
}

Twips glideStart(Seat seat, int slot, int cards, bool revealHands) {
  if (revealHands) return handFacePosition(seat, slot, cards, true);
  // Starts from the middle back: 5 cards set out from slot 3, and 4 cards from slot 2.
  return cardBackPosition(seat, (cards + 1) / 2, cards, false);
}

Twips glidePosition(Twips from, Twips to, double progress) {
  const double t = std::clamp(progress, 0.0, 1.0);
  // Cubic ease-out: halfway in time is 0.875 of the way.
  const double eased = 1 - (1 - t) * (1 - t) * (1 - t);
  return {from.left + static_cast<int>(std::lround((to.left - from.left) * eased)),
          from.top + static_cast<int>(std::lround((to.top - from.top) * eased))};
}

int bidButtonsLeft(int count) {
  // For 6 buttons, 4050 - 1125 = 2925; for 5 buttons, 3112.5 rounds to 3112.
  return roundHalfToEven(kTableCentre - count * kBidButtonWidth / 2.0);
}

}  // namespace vantrel
