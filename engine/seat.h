#pragma once
// The four seats, and arrays kept by seat, by hand slot and by trick position.
//
// Seats keep the numbers the files and transcripts write: 1 the human (bottom), 2 left,
// 3 top, 4 right. Play goes from a seat to the one numbered below it, 4 after 1.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/numbered_array.h"

namespace vantrel {

enum class Seat : std::uint8_t { Human = 1, Left, Top, Right };

constexpr int kSeats = 4;
constexpr int kMaxCardsPerPlayer = 10;

// The seat's number as written: 1..4.
constexpr int seatNumber(Seat seat) {
  return static_cast<int>(seat);
}
// The seat's place in a list of four counted from 0: a text's letters, a row of widgets.
constexpr std::size_t seatIndex(Seat seat) {
  return static_cast<std::size_t>(seatNumber(seat) - 1);
}
// The seat numbered `number`; none outside 1..4, so what a file says is checked here.
constexpr std::optional<Seat> seatOfNumber(int number) {
  if (number < 1 || number > kSeats) return std::nullopt;
  return static_cast<Seat>(number);
}

// The seat `steps` turns after `seat` in play order. Two's complement makes the mask a
// modulo for any step count, and keeps the hot path free of a division.
constexpr Seat seatAfter(Seat seat, int steps) {
  return static_cast<Seat>(((seatNumber(seat) - 1 - steps) & (kSeats - 1)) + 1);
}
constexpr Seat nextSeat(Seat seat) {
  return seatAfter(seat, 1);
}
// How many turns after `from` `to` plays: 0 for the same seat, 3 for the one before it.
constexpr int turnsFrom(Seat from, Seat to) {
  return (seatNumber(from) - seatNumber(to)) & (kSeats - 1);
}

// In the order of their numbers: the score sheet's columns, the files' fields.
inline constexpr std::array<Seat, kSeats> kAllSeats{Seat::Human, Seat::Left, Seat::Top,
                                                    Seat::Right};
// The three seats the computer plays.
inline constexpr std::array<Seat, kSeats - 1> kComputerSeats{Seat::Left, Seat::Top, Seat::Right};
// In play order from `first`.
constexpr std::array<Seat, kSeats> seatsFrom(Seat first) {
  return {first, seatAfter(first, 1), seatAfter(first, 2), seatAfter(first, 3)};
}

template <class T>
using PerSeat = NumberedArray<T, Seat, kSeats>;
template <class T>
using PerSlot = NumberedArray<T, int, kMaxCardsPerPlayer>;  // hand slots 1..10
template <class T>
using PerPosition = NumberedArray<T, int, kSeats>;  // trick positions 1..4

}  // namespace vantrel
