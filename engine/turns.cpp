#include "engine/turns.h"

#include <stdexcept>
#include <string>

namespace vantrel {

void answerTurn(Game& game, SeatPlayer& player) {
  const GameState& state = game.state();
  const int seat = state.seatToAct();
  if (seat == 0) return;
  const SeatView view = state.phase == Phase::Playing ? SeatView(state, seat, game.turnSlots())
                                                      : SeatView(state, seat);
  switch (state.phase) {
    case Phase::Bidding: {
      const BidChoice choice = player.bid(view);
      if (game.bid(seat, choice.bid, choice.preferredTrump) != InputResult::Applied) {
        throw std::logic_error("seat " + std::to_string(seat) + " made a bid the rules forbid");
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
        throw std::logic_error("seat " + std::to_string(seat) + " chose a card it may not play");
      }
      break;
    default:
      break;
  }
}

void runUntilInput(Game& game, const PerSeat<SeatPlayer*>& players) {
  for (;;) {
    const GameState& state = game.state();
    switch (state.phase) {
      case Phase::Bidding:
      case Phase::NamingTrump:
      case Phase::Playing: {
        SeatPlayer* player = players[state.seatToAct()];
        if (player == nullptr) return;
        answerTurn(game, *player);
        break;
      }
      case Phase::TrickComplete:
      case Phase::DealScored:
        game.advance();
        break;
      default:
        return;
    }
  }
}

}  // namespace vantrel
