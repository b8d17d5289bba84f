/*
 * Turns the phase into the one step a driver takes next, and asks a seat only when it answers by
 * itself.
 */
#include "engine/next_step.h"

namespace vantrel {

NextStep nextStep(const GameState& state, const PerSeat<bool>& hasPlayer) {
  switch (state.phase) {
    case Phase::Bidding:
    case Phase::NamingTrump:
    case Phase::Playing: {
      // The seat comes from seatToAct: the bidder, the auction's winner or the seat on turn.
      const Seat seat = *state.seatToAct();
      return {hasPlayer[seat] ? StepKind::AskSeat : StepKind::WaitForHuman, seat};
    }
    case Phase::TrickComplete:
      return {StepKind::PauseThenAdvance};
    case Phase::DealScored:
      return {StepKind::Advance};
    case Phase::WaitingForDeal:
      return {StepKind::WaitForHuman};
    case Phase::NoGame:
    case Phase::GameOver:
      break;
  }
  return {StepKind::Nothing};
}

}  // namespace vantrel
