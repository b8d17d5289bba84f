/*
 * Drives the game at the table: each input method forwards to Game unless a paced move is running,
 * and an applied input emits inputApplied and calls schedule. schedule asks nextStep what follows
 * and arms the step or trick-pause timer, or hands a computer card play to CardPace; each timer
 * performs its step and calls schedule again, so the flow runs on until a human turn or nothing is
 * due. A "Difícil" seat's answer comes from SeatSearch, whose answered signal re-enters the step.
 * The holds counter stops every path until the last release reschedules.
 */
#include "ui/game_controller.h"

#include "engine/turns.h"
#include "ui/timing.h"

namespace vantrel {

GameController::GameController(Game& game, PerSeat<SeatPlayer*> players,
                               std::chrono::milliseconds trickPause, QObject* parent)
    : QObject(parent), game_(game), players_(players) {
  // hasPlayer_ mirrors which seats have a player so nextStep can tell computer turns from human
  // ones; it must be refreshed whenever players_ changes, as setPlayers does.
  for (const Seat seat : kAllSeats) hasPlayer_[seat] = players_[seat] != nullptr;
  step_.setSingleShot(true);
  step_.setInterval(kComputerStep);
  connect(&step_, &QTimer::timeout, this, [this] { step(); });
  trickPause_.setSingleShot(true);
  trickPause_.setInterval(trickPause);
  connect(&trickPause_, &QTimer::timeout, this, [this] { endTrickPause(); });
  connect(&search_, &SeatSearch::answered, this, [this] { searchAnswered(); });
  connect(&pace_, &CardPace::thinkingChanged, this, &GameController::thinking);
  connect(&pace_, &CardPace::thought, this, [this](Seat seat) { playPaced(seat); });
  connect(&pace_, &CardPace::glideMoved, this, &GameController::glideMoved);
  // While a glide runs, moving() blocks schedule, so the flow resumes from here once the card has
  // landed.
  connect(&pace_, &CardPace::glided, this, [this] {
    emit glideEnded();
    schedule();
  });
}

void GameController::setPlayers(PerSeat<SeatPlayer*> players) {
  // Whatever the old players had pending is dropped before they are replaced.
  stop();
  players_ = players;
  for (const Seat seat : kAllSeats) hasPlayer_[seat] = players_[seat] != nullptr;
}

void GameController::beginGame(const GameSetup& setup) {
  stop();
  game_.beginGame(setup);
  emit inputApplied();
  schedule();
}

InputResult GameController::advance() {
  if (moving()) return InputResult::Ignored;
  return afterInput(game_.advance());
}

InputResult GameController::bid(Seat seat, int bid) {
  if (moving()) return InputResult::Ignored;
  return afterInput(game_.bid(seat, bid));
}

InputResult GameController::nameTrump(Seat seat, Suit suit) {
  if (moving()) return InputResult::Ignored;
  return afterInput(game_.nameTrump(seat, suit));
}

InputResult GameController::playCard(Seat seat, int slot) {
  if (moving()) return InputResult::Ignored;
  return afterInput(game_.playCard(seat, slot));
}

bool GameController::undo(Seat seat) {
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
  // Any result other than Applied leaves the timers as they are, so a refused click starts
  // nothing.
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
  // A release with no hold does nothing, and of nested holds only the last release reschedules.
  if (holds_ > 0 && --holds_ == 0) schedule();
}

void GameController::stop() {
  step_.stop();
  trickPause_.stop();
  search_.cancel();
  // Whether a glide was running is read before stopping, so listeners still hear glideEnded for a
  // glide cut short.
  const bool gliding = pace_.gliding();
  pace_.stop();
  if (gliding) emit glideEnded();
}

void GameController::schedule() {
  // A move under way goes on by itself when it ends.
  if (held() || moving()) return;
  const NextStep next = nextStep(game_.state(), hasPlayer_);
  switch (next.kind) {
    case StepKind::AskSeat:
      // When not paced, or outside the playing phase (a bid, a trump), a computer seat answers on
      // the step timer; only card plays think and glide.
      if (pace_.paced() && game_.state().phase == Phase::Playing) {
        pace_.think(*next.seat);
      } else {
        step_.start();
      }
      break;
    case StepKind::Advance:
      step_.start();
      break;
    case StepKind::PauseThenAdvance:
      // A running pause is not restarted, so repeated schedule calls during it keep its original
      // end.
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
      askSeat(*next.seat);
      // No schedule follows while the search runs; searchAnswered takes the step again, and
      // askSeat then gets the found player from answerFor.
      if (search_.running()) return;  // its answer takes the step again
      break;
    case StepKind::Advance:
      game_.advance();
      emit inputApplied();
      break;
    // The trick pause is advanced by endTrickPause; here the step only reschedules.
    case StepKind::PauseThenAdvance:  // the trick pause's own, below
    case StepKind::WaitForHuman:
    case StepKind::Nothing:
      break;
  }
  schedule();
}

// A "Difícil" seat's answer comes back through its search: the step is taken again, or
// at a pace the seat plays as it would have after thinking.
bool GameController::askSeat(Seat seat) {
  SeatPlayer* player = players_[seat];
  if (const auto* difficult = dynamic_cast<const DifficultPlayer*>(player)) {
    // A finished search supplies the player that answers; null starts the search and the turn
    // waits for its answer.
    player = search_.answerFor(game_);
    if (!player) {
      search_.ask(game_, *difficult);
      return false;
    }
  }
  answerTurn(game_, *player);
  emit inputApplied();
  return true;
}

void GameController::searchAnswered() {
  const NextStep next = nextStep(game_.state(), hasPlayer_);
  // At a pace a searched card still goes through playPaced, so it glides like any other computer
  // card.
  if (pace_.paced() && game_.state().phase == Phase::Playing && next.kind == StepKind::AskSeat) {
    playPaced(*next.seat);
  } else {
    step();
  }
}

// The seat has thought: it plays, and its card glides before anything else moves.
void GameController::playPaced(Seat seat) {
  if (held()) return;  // asked again on release
  const NextStep next = nextStep(game_.state(), hasPlayer_);
  // The state may have moved on while the seat thought; a stale thought only reschedules instead
  // of playing.
  if (next.kind != StepKind::AskSeat || next.seat != seat) {
    schedule();
    return;
  }
  if (!askSeat(seat)) return;
  // The glide starts only after the card is applied; its glided signal then resumes the flow
  // through schedule.
  pace_.glide();
}

void GameController::endTrickPause() {
  // A window opened meanwhile: the pause is waited out again once it closes.
  if (held()) return;
  // The end of the pause advances the game whatever the next step is; schedule then decides what
  // follows.
  game_.advance();
  emit inputApplied();
  schedule();
}

}  // namespace vantrel
