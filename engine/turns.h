#pragma once
// The one path by which a seat answers: whoever drives the game asks the seat whose turn
// it is, from that seat's view, and hands the answer in as an input. The table's
// controller does this one step at a time between paints; the simulator, the benchmarks
// and the tests run the steps in a loop.
#include "engine/game.h"
#include "engine/seat_player.h"

namespace vantrel {

// Asks `player` for what the phase waits for from the seat to act and hands it in.
// Throws std::logic_error when the game refuses the answer: a player that breaks the
// rules is a programming error.
void answerTurn(Game& game, SeatPlayer& player);

// Runs the game on without waiting: seats with a player answer, finished tricks are
// cleared and scored deals closed at once. Stops where an input must come from outside
// (the continue button, a seat without a player) or the game is over.
void runUntilInput(Game& game, const PerSeat<SeatPlayer*>& players);

}  // namespace vantrel
