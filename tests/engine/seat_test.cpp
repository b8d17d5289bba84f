// Seats in play order, and the arrays that take their offset in one place.
#include "engine/seat.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <type_traits>

namespace vantrel {
namespace {

// As cheap to copy and as small as the plain arrays they stand for.
static_assert(std::is_trivially_copyable_v<PerSeat<int>>);
static_assert(sizeof(PerSeat<int>) == kSeats * sizeof(int));
static_assert(sizeof(PerSlot<bool>) == kMaxCardsPerPlayer);
template <class Array, class Key>
concept IndexedBy = requires(Array a, Key key) {
  a[key];
};
// A count from 0 is not a key: it would have to be converted, and so offset, on purpose.
static_assert(!IndexedBy<PerSlot<int>, std::size_t>);
static_assert(!IndexedBy<PerSeat<int>, int>);
static_assert(IndexedBy<PerSeat<int>, Seat> && IndexedBy<PerSlot<int>, int>);

// The rule as the game states it: the next seat is the one numbered below, 4 after 1.
int nextNumber(int n) {
  return n == 1 ? 4 : n - 1;
}

TEST(Seat, PlayOrderAndTurnsFollowTheNumbers) {
  for (const Seat from : kAllSeats) {
    int expected = seatNumber(from);
    for (int steps = 0; steps <= 2 * kSeats; ++steps) {
      EXPECT_EQ(seatNumber(seatAfter(from, steps)), expected)
          << seatNumber(from) << " after " << steps;
      expected = nextNumber(expected);
    }
    EXPECT_EQ(seatAfter(from, -1), seatAfter(from, kSeats - 1)) << seatNumber(from);
    EXPECT_EQ(nextSeat(from), seatAfter(from, 1));
    const auto order = seatsFrom(from);
    for (int k = 0; k < kSeats; ++k) {
      const Seat to = order[static_cast<std::size_t>(k)];
      EXPECT_EQ(to, seatAfter(from, k));
      EXPECT_EQ(turnsFrom(from, to), k) << seatNumber(from) << " to " << seatNumber(to);
    }
  }
  EXPECT_EQ(nextSeat(Seat::Human), Seat::Right);
  EXPECT_EQ(nextSeat(Seat::Left), Seat::Human);
}

TEST(Seat, NumbersAsWrittenInFiles) {
  int number = 1;
  for (const Seat seat : kAllSeats) {
    EXPECT_EQ(seatNumber(seat), number);
    EXPECT_EQ(seatIndex(seat), static_cast<std::size_t>(number - 1));
    EXPECT_EQ(seatOfNumber(number), seat);
    ++number;
  }
  for (const int outside : {-1, 0, 5, 256}) EXPECT_EQ(seatOfNumber(outside), std::nullopt);
}

TEST(NumberedArray, KeysFromOneFillEveryElement) {
  PerSeat<int> bySeat{10, 20, 30, 40};
  EXPECT_EQ(bySeat[Seat::Human], 10);
  EXPECT_EQ(bySeat[Seat::Right], 40);
  bySeat[Seat::Top] = 33;
  EXPECT_EQ(bySeat.items[2], 33);
  EXPECT_NE(bySeat, (PerSeat<int>{10, 20, 30, 40}));

  PerSlot<int> bySlot{};
  for (int slot = 1; slot <= kMaxCardsPerPlayer; ++slot) bySlot[slot] = slot;
  EXPECT_EQ(bySlot.items.front(), 1);
  EXPECT_EQ(bySlot.items.back(), kMaxCardsPerPlayer);
  int sum = 0;
  for (const int v : bySlot) sum += v;
  EXPECT_EQ(sum, kMaxCardsPerPlayer * (kMaxCardsPerPlayer + 1) / 2);
}

}  // namespace
}  // namespace vantrel
