#pragma once
// Owns the timing of the game at the table, and is the table's one way into the game:
// every input goes through it, and after each one it schedules what `nextStep` says comes
// next. A computer seat's answer and a scored deal are one zero-delay step each, a
// finished trick waits out the trick pause; the human's turns and the continue button
// wait for a click. A window the flow opens holds it until the window closes. Stopping
// drops whatever was pending, so nothing of a replaced or closed game runs on.
//
// The one place that times steps: a pace between the computers' cards belongs in
// `schedule`; whatever must follow each input once the game's events are told (the
// human's record, a saved game) hears `inputApplied`.
#include <QObject>
#include <QTimer>
#include <chrono>

#include "engine/game.h"
#include "engine/next_step.h"
#include "engine/seat_player.h"

namespace vantrel {

class GameController final : public QObject {
  Q_OBJECT

 public:
  // players[s] answers for seat s; a null entry is a seat answered by clicks.
  GameController(Game& game, PerSeat<SeatPlayer*> players, std::chrono::milliseconds trickPause,
                 QObject* parent = nullptr);

  // The inputs: each is handed to the game and the next step is scheduled.
  void beginGame(const GameSetup& setup);  // whatever the old game had pending goes with it
  InputResult advance();                   // the continue button
  InputResult bid(int seat, int bid);
  InputResult nameTrump(int seat, Suit suit);
  InputResult playCard(int seat, int slot);
  // Takes back the seat's last bid or card: the pending step and the trick pause belong
  // to the state taken back. The game tells nothing of it; the caller redraws.
  bool undo(int seat);
  // The table closes: nothing more runs and the game takes no input.
  void abandon();

  // A window of the flow is open: nothing moves until as many releases as holds.
  void hold();
  void release();
  bool held() const { return holds_ > 0; }
  // Drops every pending step and the trick pause.
  void stop();

  bool isHumanSeat(int seat) const { return seat >= 1 && seat <= kSeats && !players_[seat]; }
  bool trickPauseRunning() const { return trickPause_.isActive(); }

 signals:
  // An input was applied, by a click or by one of the controller's own steps, and the
  // game has told its events: the state stands still until the next one.
  void inputApplied();

 private:
  InputResult afterInput(InputResult result);
  void schedule();
  void step();
  void endTrickPause();

  Game& game_;
  PerSeat<SeatPlayer*> players_;
  PerSeat<bool> hasPlayer_{};
  QTimer step_;
  QTimer trickPause_;
  int holds_ = 0;
};

}  // namespace vantrel
