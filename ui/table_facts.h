#pragma once
// What the table shows that the game's state holds only as facts of the game: worked out
// here, so the engine keeps nothing for the table's sake.
#include <optional>
#include <string>

#include "engine/game_state.h"

namespace vantrel {

// "Siguiente ronda: 5 carta(s). NORMAL.": the caption of the deal after CurrentDeal.
std::string nextDealCaption(const GameState& state);

// The last trick's winner, whose name stays marked until the human's next card is down.
std::optional<Seat> markedTrickWinner(const GameState& state);

}  // namespace vantrel
