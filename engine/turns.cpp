/*
 * Turns a player's decision into a game input: answerTurn picks the seat to act, asks its
 * SeatPlayer for a bid, a trump or a card according to the phase, and hands it to Game, which
 * checks it like a click. runUntilInput repeats this under nextStep's direction, advancing the
 * game between answers until something outside must act.
 */
#include "engine/turns.h"

#include <stdexcept>
#include <string>

#include "engine/next_step.h"

namespace vantrel {

void answerTurn(Game& game, SeatPlayer& player) {
  const GameState& state = game.state();
  const std::optional<Seat> toAct = state.seatToAct();
  if (!toAct) return;
  const Seat seat = *toAct;
  // During play the view carries the hand and legal set Game already holds for this turn, so the
  // player's handMasks reuses them instead of finding them again.
  const SeatView view = state.phase == Phase::Playing ? SeatView(state, seat, game.turnSlots())
                                                      : SeatView(state, seat);
  switch (state.phase) {
    case Phase::Bidding: {
      const BidChoice choice = player.bid(view);
      if (game.bid(seat, choice.bid, choice.preferredTrump) != InputResult::Applied) {
        throw std::logic_error("seat " + std::to_string(seatNumber(seat)) +
                               " made a bid the rules forbid");
      }
      break;
    }
    case Phase::NamingTrump:
      if (game.nameTrump(seat, player.nameTrump(view)) != InputResult::Applied) {
        throw std::logic_error("an auction winner named no suit");
      }
      break;
    case Phase::Playing:
      if (game.playCard(seat, player.chooseCard(view)) != InputResult::Applied) {
        throw std::logic_error("seat " + std::to_string(seatNumber(seat)) +
                               " chose a card it may not play");
      }
      break;
    default:
      break;
  }
}

void runUntilInput(Game& game, const PerSeat<SeatPlayer*>& players) {
  PerSeat<bool> hasPlayer{};
  // nextStep learns only which seats have a player; an AskSeat step dereferences that seat's
  // pointer below, so it relies on nextStep naming only seats marked true here.
  for (const Seat seat : kAllSeats) hasPlayer[seat] = players[seat] != nullptr;
  for (;;) {
    const NextStep next = nextStep(game.state(), hasPlayer);
    switch (next.kind) {
      case StepKind::AskSeat:
        answerTurn(game, *players[*next.seat]);
        break;
      case StepKind::Advance:
      case StepKind::PauseThenAdvance:  // nothing waits here: the trick clears at once
        game.advance();
        break;
      // Returning leaves the game where it stands; the caller hands in the outside input and calls
      // again.
      case StepKind::WaitForHuman:
      case StepKind::Nothing:
        return;
    }
  }
}

}  // namespace vantrel
