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
//
// A "Difícil" seat thinks longer than a frame: its question goes to a worker
// (ui/seat_search.h) and its answer comes in as the step's input, unless the game has
// moved on; stopping cancels it.
#include <QObject>
#include <QTimer>
#include <chrono>

#include "engine/game.h"
#include "engine/next_step.h"
#include "engine/seat_player.h"
#include "ui/card_pace.h"
#include "ui/seat_search.h"

namespace vantrel {

class GameController final : public QObject {
  Q_OBJECT

 public:
  // players[s] answers for seat s; a null entry is a seat answered by clicks.
  GameController(Game& game, PerSeat<SeatPlayer*> players, std::chrono::milliseconds trickPause,
                 QObject* parent = nullptr);

  // The inputs: each is handed to the game and the next step is scheduled.
  void beginGame(const GameSetup& setup);  // whatever the old game had pending goes with it
  // The seats' players for the games from now on; a seat keeps answering by clicks or
  // by a player as it did.
  void setPlayers(PerSeat<SeatPlayer*> players);
  InputResult advance();  // the continue button
  InputResult bid(Seat seat, int bid);
  InputResult nameTrump(Seat seat, Suit suit);
  InputResult playCard(Seat seat, int slot);
  // Takes back the seat's last bid or card: the pending step and the trick pause belong
  // to the state taken back. The game tells nothing of it; the caller redraws.
  bool undo(Seat seat);
  // The table closes: nothing more runs and the game takes no input.
  void abandon();

  // A window of the flow is open: nothing moves until as many releases as holds.
  void hold();
  void release();
  bool held() const { return holds_ > 0; }
  // Drops every pending step and the trick pause.
  void stop();
  // A game resumed from its save: the step due where it stands (a computer's turn, the
  // trick pause from its start).
  void carryOn() { schedule(); }

  bool isHumanSeat(std::optional<Seat> seat) const { return seat && !players_[*seat]; }
  bool trickPauseRunning() const { return trickPause_.isActive(); }
  // The next step is the controller's own and follows at once (a computer's answer, a
  // scored deal going on).
  bool movesOnAtOnce() const;
  // A "Difícil" seat is thinking.
  bool searching() const { return search_.running(); }

  // "Velocidad de los contrarios" (ui/timing.h); 0, the default, plays them at once.
  void setPace(int pace) { pace_.setPace(pace); }
  int pace() const { return pace_.pace(); }
  // A computer seat thinks or its card glides: inputs are ignored meanwhile, as in the
  // trick pause.
  bool moving() const { return pace_.moving(); }

 signals:
  // An input was applied, by a click or by one of the controller's own steps, and the
  // game has told its events: the state stands still until the next one.
  void inputApplied();
  // At a pace: the seat whose name is marked while it thinks (none once none is), and the
  // glide of the card it then played, from 0 to 1 of its time; glideEnded also when a
  // move is stopped.
  void thinking(std::optional<vantrel::Seat> seat);
  void glideMoved(double progress);
  void glideEnded();

 private:
  InputResult afterInput(InputResult result);
  void schedule();
  void step();
  void endTrickPause();
  // True when the seat answered; false while a "Difícil" seat searches.
  bool askSeat(Seat seat);
  void searchAnswered();
  void playPaced(Seat seat);

  Game& game_;
  PerSeat<SeatPlayer*> players_;
  PerSeat<bool> hasPlayer_{};
  QTimer step_;
  QTimer trickPause_;
  SeatSearch search_;
  CardPace pace_;
  int holds_ = 0;
};

}  // namespace vantrel
