#pragma once
// A hand's order and where its pictures lie on the table, as pure functions. Twips of
// the table's client area; the table is designed 8100 wide and rows centre on 4050.
#include <optional>

#include "engine/game_state.h"
#include "engine/table_view.h"

namespace vantrel {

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

// Sorts slots 1..count: ascending suit, descending strength within a suit; with
// `trumpsFirst` the cards of that suit are then moved to the front in their order.
// `images` (the human's picture per slot), when given, moves with its cards.
void sortHand(PerSlot<Card>& hand, PerSlot<int>* images, int count,
              std::optional<Suit> trumpsFirst);
// The sort of the deal for one seat: only the human's hand groups its trumps, and not
// in a blind deal, where the order would give the hidden trump away.
void sortSeatHand(DealState& deal, int seat);

// Where slot `slot` of a `cards`-card hand shows its face (seat 1, or any seat revealed).
Twips handFacePosition(int seat, int slot, int cards, bool revealHands);
// Where a computer seat's back for that slot lies.
Twips cardBackPosition(int seat, int slot, int cards, bool revealHands);
// Where a seat's card lies once played to the trick.
Twips trickPlace(int seat);

// Left of the first of `count` bid buttons, the row centred on 4050.
int bidButtonsLeft(int count);

}  // namespace vantrel
