/*
 * Drives the two timed steps of a computer's turn and turns each into signals for the controller:
 * a single-shot timer for the thinking and a 0-to-1 animation for the glide. think() is answered
 * by thought(). glide() restarts any glide under way. stop() silences both, and neither then
 * reports its end.
 */
#include "ui/card_pace.h"

#include <algorithm>

#include "ui/timing.h"

namespace vantrel {

CardPace::CardPace(QObject* parent) : QObject(parent) {
  think_.setSingleShot(true);
  connect(&think_, &QTimer::timeout, this, [this] {
    // Read before emitting, since a slot may call think() again and overwrite seat_.
    const Seat seat = seat_;
    emit thinkingChanged(std::nullopt);
    emit thought(seat);
  });
  glide_.setStartValue(0.0);
  glide_.setEndValue(1.0);
  connect(&glide_, &QVariantAnimation::valueChanged, this,
          [this](const QVariant& progress) { emit glideMoved(progress.toDouble()); });
  connect(&glide_, &QAbstractAnimation::finished, this, [this] { emit glided(); });
}

void CardPace::setPace(int pace) {
  pace_ = std::clamp(pace, 0, kPaces - 1);
}

void CardPace::think(Seat seat) {
  seat_ = seat;
  think_.start(thinkingTime(pace_));
  emit thinkingChanged(seat);
}

void CardPace::glide() {
  // Stopping first lets a running glide start over from 0 with the current pace's duration.
  glide_.stop();
  glide_.setDuration(static_cast<int>(kGlideTime.at(static_cast<std::size_t>(pace_)).count()));
  glide_.start();
}

void CardPace::stop() {
  const bool wasThinking = think_.isActive();
  think_.stop();
  // Stopped, not finished: glided() is not told.
  glide_.stop();
  if (wasThinking) emit thinkingChanged(std::nullopt);
}

}  // namespace vantrel
