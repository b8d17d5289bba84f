#pragma once
// What comes next in the game, decided in one place. Every driver switches on it: the
// table's controller (which times the steps between paints) and `runUntilInput` (the
// simulator, the benchmarks and the tests, which run them at once).
#include "engine/game_state.h"

namespace vantrel {

enum class StepKind {
  AskSeat,           // the seat to act has a player: ask it (answerTurn)
  Advance,           // a scored deal: go on to the next deal or the end (advance)
  PauseThenAdvance,  // a finished trick: let it be seen, then clear it (advance)
  WaitForHuman,      // a seat answered by clicks, or the deal waits for "continue"
  Nothing,           // no game, or the game is over
};

struct NextStep {
  StepKind kind = StepKind::Nothing;
  std::optional<Seat> seat{};  // the seat to ask or to wait for
  friend bool operator==(const NextStep&, const NextStep&) = default;
};

// `hasPlayer[s]` tells whether seat s answers by itself (a computer, a script) rather than
// by clicks.
NextStep nextStep(const GameState& state, const PerSeat<bool>& hasPlayer);

}  // namespace vantrel
