#include "ui/card_faces.h"

#include <QEvent>
#include <algorithm>

#include "platform/memory.h"
#include "ui/card_art.h"

namespace vantrel {
namespace {
// About 0.6 ms a face: four keep every idle step well inside a frame.
constexpr int kPicturesPerStep = 4;
}  // namespace

LazyPictures::LazyPictures(QWidget* surface) : QObject(surface), surface_(surface) {
  ahead_.setInterval(0);
  connect(&ahead_, &QTimer::timeout, this, &LazyPictures::drawAhead);
  surface_->installEventFilter(this);
}

void LazyPictures::add(QLabel* picture, Draw draw) {
  entries_.push_back({picture, std::move(draw)});
  picture->installEventFilter(this);
}

void LazyPictures::redrawAll() {
  for (Entry& entry : entries_) {
    if (!entry.drawn) continue;
    entry.drawn = false;
    if (entry.picture->isVisible()) {
      supply(entry);
    } else {
      entry.picture->installEventFilter(this);
    }
  }
  next_ = 0;
  if (!surface_->isVisible()) return;  // its first paint starts the drawing ahead
  ahead_.start();
}

void LazyPictures::supply(Entry& entry) {
  if (entry.drawn) return;
  entry.drawn = true;
  entry.picture->removeEventFilter(this);
  entry.picture->setPixmap(entry.draw(entry.picture->devicePixelRatioF()));
}

void LazyPictures::drawAhead() {
  for (int drawn = 0; drawn < kPicturesPerStep && next_ < entries_.size(); ++next_) {
    Entry& entry = entries_[next_];
    if (entry.drawn) continue;
    supply(entry);
    ++drawn;
  }
  if (next_ >= entries_.size()) {
    ahead_.stop();
    // The parsed art is about as large as the faces; the allocator would keep it.
    CardArt::releaseRenderers();
    releaseFreedMemory();
  }
}

bool LazyPictures::eventFilter(QObject* watched, QEvent* event) {
  if (watched == surface_) {
    // The first paint has been handed out; the timer fires once it is on screen.
    if (event->type() == QEvent::Paint && next_ == 0 && !ahead_.isActive()) {
      surface_->removeEventFilter(this);
      ahead_.start();
    }
    return false;
  }
  if (event->type() == QEvent::Show) {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [watched](const Entry& e) { return e.picture == watched; });
    if (it != entries_.end()) supply(*it);
  }
  return false;
}

}  // namespace vantrel
