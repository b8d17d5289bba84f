#include "ui/game_controller.h"

#include "engine/turns.h"
#include "ui/timing.h"

namespace vantrel {

GameController::GameController(Game& game, PerSeat<SeatPlayer*> players,
                               std::chrono::milliseconds trickPause, QObject* parent)
    : QObject(parent), game_(game), players_(players) {
  for (int seat = 1; seat <= kSeats; ++seat) hasPlayer_[seat] = players_[seat] != nullptr;
  step_.setSingleShot(true);
  step_.setInterval(kComputerStep);
  connect(&step_, &QTimer::timeout, this, [this] { step(); });
  trickPause_.setSingleShot(true);
  trickPause_.setInterval(trickPause);
  connect(&trickPause_, &QTimer::timeout, this, [this] { endTrickPause(); });
  connect(&search_, &SeatSearch::answered, this, [this] { step(); });
}

void GameController::setPlayers(PerSeat<SeatPlayer*> players) {
  stop();
  players_ = players;
  for (int seat = 1; seat <= kSeats; ++seat) hasPlayer_[seat] = players_[seat] != nullptr;
}

void GameController::beginGame(const GameSetup& setup) {
  stop();
  game_.beginGame(setup);
  emit inputApplied();
  schedule();
}

InputResult GameController::advance() {
  return afterInput(game_.advance());
}

InputResult GameController::bid(int seat, int bid) {
  return afterInput(game_.bid(seat, bid));
}

InputResult GameController::nameTrump(int seat, Suit suit) {
  return afterInput(game_.nameTrump(seat, suit));
}

InputResult GameController::playCard(int seat, int slot) {
  return afterInput(game_.playCard(seat, slot));
}

bool GameController::undo(int seat) {
  stop();
  const bool undone = game_.undo(seat);
  if (undone) emit inputApplied();
  schedule();
  return undone;
}

void GameController::abandon() {
  stop();
  game_.abandon();
}

InputResult GameController::afterInput(InputResult result) {
  if (result == InputResult::Applied) {
    emit inputApplied();
    schedule();
  }
  return result;
}

bool GameController::movesOnAtOnce() const {
  if (held()) return false;
  const StepKind next = nextStep(game_.state(), hasPlayer_).kind;
  return next == StepKind::AskSeat || next == StepKind::Advance;
}

void GameController::hold() {
  ++holds_;
}

void GameController::release() {
  if (holds_ > 0 && --holds_ == 0) schedule();
}

void GameController::stop() {
  step_.stop();
  trickPause_.stop();
  search_.cancel();
}

void GameController::schedule() {
  if (held()) return;
  switch (nextStep(game_.state(), hasPlayer_).kind) {
    case StepKind::AskSeat:
    case StepKind::Advance:
      step_.start();
      break;
    case StepKind::PauseThenAdvance:
      if (!trickPause_.isActive()) trickPause_.start();
      break;
    case StepKind::WaitForHuman:
    case StepKind::Nothing:
      break;
  }
}

void GameController::step() {
  if (held()) return;
  const NextStep next = nextStep(game_.state(), hasPlayer_);
  switch (next.kind) {
    case StepKind::AskSeat:
      askSeat(next.seat);
      if (search_.running()) return;  // its answer takes the step again
      break;
    case StepKind::Advance:
      game_.advance();
      emit inputApplied();
      break;
    case StepKind::PauseThenAdvance:  // the trick pause's own, below
    case StepKind::WaitForHuman:
    case StepKind::Nothing:
      break;
  }
  schedule();
}

void GameController::askSeat(int seat) {
  SeatPlayer* player = players_[seat];
  if (const auto* difficult = dynamic_cast<const DifficultPlayer*>(player)) {
    player = search_.answerFor(game_);
    if (!player) {
      search_.ask(game_, *difficult);
      return;
    }
  }
  answerTurn(game_, *player);
  emit inputApplied();
}

void GameController::endTrickPause() {
  // A window opened meanwhile: the pause is waited out again once it closes.
  if (held()) return;
  game_.advance();
  emit inputApplied();
  schedule();
}

}  // namespace vantrel
