#include "ui/game_controller.h"

#include "engine/turns.h"
#include "ui/timing.h"

namespace vantrel {

GameController::GameController(Game& game, PerSeat<SeatPlayer*> players,
                               std::chrono::milliseconds trickPause, QObject* parent)
    : QObject(parent), game_(game), players_(players) {
  step_.setSingleShot(true);
  step_.setInterval(kComputerStep);
  connect(&step_, &QTimer::timeout, this, [this] { step(); });
  trickPause_.setSingleShot(true);
  trickPause_.setInterval(trickPause);
  connect(&trickPause_, &QTimer::timeout, this, [this] { endTrickPause(); });
}

void GameController::proceed() {
  if (held()) return;
  const GameState& state = game_.state();
  switch (state.phase) {
    case Phase::Bidding:
    case Phase::NamingTrump:
    case Phase::Playing:
      if (players_[state.seatToAct()]) step_.start();
      break;
    case Phase::TrickComplete:
      if (!trickPause_.isActive()) trickPause_.start();
      break;
    case Phase::DealScored:
      step_.start();
      break;
    default:
      break;
  }
}

void GameController::hold() {
  ++holds_;
}

void GameController::release() {
  if (holds_ > 0 && --holds_ == 0) proceed();
}

void GameController::stop() {
  step_.stop();
  trickPause_.stop();
}

void GameController::step() {
  if (held()) return;
  const GameState& state = game_.state();
  if (state.phase == Phase::DealScored) {
    game_.advance();
  } else if (SeatPlayer* player = players_[state.seatToAct()]) {
    answerTurn(game_, *player);
  }
  proceed();
}

void GameController::endTrickPause() {
  // A window opened meanwhile: the pause is waited out again once it closes.
  if (held()) return;
  game_.advance();
  proceed();
}

}  // namespace vantrel
