#pragma once
// Where the table window puts its cards, backs and buttons, as pure functions of the
// deal. Twips of the table's client area; the table is designed 8100 wide and its rows
// centre on 4050.
#include "engine/game_state.h"

namespace vantrel {

struct Twips {
  int left = 0;
  int top = 0;
  friend constexpr bool operator==(const Twips&, const Twips&) = default;
};

// The table window's client area, and the cloth within it that the rows centre on.
inline constexpr int kClientWidth = 9600;
inline constexpr int kClientHeight = 6090;
inline constexpr int kTableWidth = 8100;

inline constexpr int kCardWidth = 1065;
inline constexpr int kCardHeight = 1440;
inline constexpr int kBidButtonWidth = 375;
// Computers' faces wait here, past the client area, until played.
inline constexpr Twips kOffTable{kClientWidth + 240, kClientHeight + 240};
inline constexpr Twips kHumanTrickPlace{3480, 2760};

// Nearest integer, a half going to the even neighbour.
int roundHalfToEven(double value);

// Where slot `slot` of a `cards`-card hand shows its face (seat 1, or any seat revealed).
Twips handFacePosition(Seat seat, int slot, int cards, bool revealHands);
// Where a computer seat's back for that slot lies.
Twips cardBackPosition(Seat seat, int slot, int cards, bool revealHands);
// Where a seat's card lies once played to the trick.
Twips trickPlace(Seat seat);

// Where a computer's card sets out for the trick: from its face in a revealed hand, else
// from the middle of the seat's backs.
Twips glideStart(Seat seat, int slot, int cards, bool revealHands);
// Where a gliding card stands `progress` (0 to 1) of its time along: it leaves briskly and
// settles gently, as a card dealt by hand does.
Twips glidePosition(Twips from, Twips to, double progress);

// Left of the first of `count` bid buttons, the row centred on 4050.
int bidButtonsLeft(int count);

// The seat that played position `position` of the trick led by `leader`.
constexpr Seat seatAtPosition(Seat leader, int position) {
  return seatAfter(leader, position - 1);
}

}  // namespace vantrel
