#pragma once
// "Pista": what the computer strategy would do in a seat's place, worked out from what
// that seat can see and nothing more. The strategy is handed a copy of the game in which
// the other hands, the undealt cards and a trump not yet shown are blank, so no hint can
// give away a hidden card. While a blind deal's trump is hidden the strategy counts no
// trump, as it does in a deal without one.
#include <cstdint>
#include <optional>

#include "engine/game_state.h"

namespace vantrel {

// The game as `seat` sees it: its own hand and what lies open on the table.
GameState seenBy(const GameState& state, Seat seat);

// The bid the strategy would make for `seat`; none unless `seat` is to bid.
std::optional<int> hintBid(const GameState& state, Seat seat);
// The hand slot the strategy would play for `seat`; none unless `seat` is to play.
std::optional<int> hintCard(const GameState& state, Seat seat);

// The same from the "Difícil" player, which sees no more than the strategy does. Its
// search draws from `gameSeed`, the game's, so the advice is the same each time asked.
std::optional<int> hintBestBid(const GameState& state, Seat seat, std::uint64_t gameSeed);
std::optional<int> hintBestCard(const GameState& state, Seat seat, std::uint64_t gameSeed);

}  // namespace vantrel
