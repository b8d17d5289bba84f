#pragma once
// The computer's card choice: highest or lowest card of a suit, by whether the seat
// still needs tricks. Every candidate passes the same legality test as the human's click.
#include "engine/game_state.h"

namespace vantrel {

// Which cards a selection looks at: one suit, every suit, or every suit but the trump.
// The codes are the strategy's own: 1..4 a suit, -1 any suit, -5 any suit but trump.
struct SuitFilter {
  int code = -1;

  static constexpr SuitFilter anySuit() { return {-1}; }
  static constexpr SuitFilter anyButTrump() { return {-5}; }
  static constexpr SuitFilter only(Suit s) { return {toInt(s)}; }
};

enum class PickMode { Highest = 99, Lowest = -99 };

// Sets ChosenSlot to the unplayed card of `seat` that passes the filter and is legal (or
// any, when the seat leads), with the highest or lowest Strength; the earlier slot wins
// ties. -1 when none qualifies. Returns ChosenSlot.
int PickCard(GameState& state, int seat, SuitFilter filter, PickMode mode);

// The strategy for `seat` (Turn) at `position` (TurnPosition), with the seat's hand just
// analysed. Leaves a legal unplayed slot in ChosenSlot and returns it.
int ChooseCard(GameState& state, int seat, int position);

}  // namespace vantrel
