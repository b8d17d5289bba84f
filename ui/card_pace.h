#pragma once
// The computers' cards at a pace ("Velocidad de los contrarios", ui/timing.h): the seat to
// play thinks a moment with its name marked, then its card glides from its side to the
// cloth. Owned by the game's controller, which asks the seat once the thinking is over
// and goes on once the glide is; nothing else of the game moves meanwhile. At pace 0
// nothing of this runs.
#include <QObject>
#include <QTimer>
#include <QVariantAnimation>
#include <optional>

#include "engine/seat.h"

namespace vantrel {

class CardPace final : public QObject {
  Q_OBJECT

 public:
  explicit CardPace(QObject* parent = nullptr);

  void setPace(int pace);  // 0 to kPaces - 1
  int pace() const { return pace_; }
  bool paced() const { return pace_ > 0; }
  // A seat thinks or a card glides: the table takes no input.
  bool moving() const { return think_.isActive() || gliding(); }
  bool gliding() const { return glide_.state() == QAbstractAnimation::Running; }
  std::optional<Seat> thinkingSeat() const {
    return think_.isActive() ? std::optional(seat_) : std::nullopt;
  }

  // `seat` is to play: thought() once it has thought.
  void think(Seat seat);
  // The card just played glides: glideMoved() each frame, glided() at the end.
  void glide();
  // Drops the thinking and the glide at once; neither reports its end.
  void stop();

 signals:
  void thinkingChanged(std::optional<vantrel::Seat> seat);  // none when no seat thinks
  void thought(vantrel::Seat seat);
  void glideMoved(double progress);
  void glided();

 private:
  int pace_ = 0;
  Seat seat_ = Seat::Human;
  QTimer think_;
  QVariantAnimation glide_;
};

}  // namespace vantrel
