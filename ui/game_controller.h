#pragma once
// Owns the timing of the game at the table. After every input it looks at the phase: a
// computer seat's answer is one zero-delay step, a finished trick waits out the trick
// pause, a scored deal is closed at the next step; the human's turns wait for a click.
// A window the flow opens holds it until the window closes. Stopping drops whatever was
// pending, so nothing of a replaced or closed game runs on.
#include <QObject>
#include <QTimer>
#include <chrono>

#include "engine/game.h"
#include "engine/seat_player.h"

namespace vantrel {

class GameController final : public QObject {
  Q_OBJECT

 public:
  // players[s] answers for seat s; a null entry is a seat answered by clicks.
  GameController(Game& game, PerSeat<SeatPlayer*> players, std::chrono::milliseconds trickPause,
                 QObject* parent = nullptr);

  // Schedules what the phase needs next. Call after every input.
  void proceed();
  // A window of the flow is open: nothing moves until as many releases as holds.
  void hold();
  void release();
  bool held() const { return holds_ > 0; }
  // Drops every pending step and the trick pause.
  void stop();

  bool isHumanSeat(int seat) const { return seat >= 1 && seat <= kSeats && !players_[seat]; }
  bool trickPauseRunning() const { return trickPause_.isActive(); }

 private:
  void step();
  void endTrickPause();

  Game& game_;
  PerSeat<SeatPlayer*> players_;
  QTimer step_;
  QTimer trickPause_;
  int holds_ = 0;
};

}  // namespace vantrel
