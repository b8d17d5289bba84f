/*
 * Resizes a window and its own controls from the twips, designed font size and fixed size stored
 * as properties on each widget, and picks the size a child window opens at from its owner's.
 * followOwner works out a scale and hands it to rescale, which records it on the window so that
 * later placements through scaleOf use it too.
 */
#include "ui/control_look.h"

#include <QScreen>

namespace vantrel::look {

void rescale(QWidget* window, Scale scale) {
  window->setProperty(kScaleProperty, scale.percent);
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* w : widgets) {
    // Descendants that belong to another top-level window, such as a dialog parented to this one,
    // are skipped, so those windows keep their own scale.
    if (w->window() != window) continue;
    const QVariant points = w->property(kPointsProperty);
    if (points.isValid()) {
      QFont font = w->font();
      font.setPointSizeF(scale.points(points.toReal()));
      w->setFont(font);
    }
    const QVariant twips = w->property(kTwipsProperty);
    if (twips.isValid()) {
      // A control sized to its contents keeps only its place in twips.
      const QRect r = twips.toRect();
      if (r.isEmpty()) {
        w->move(scale.point(r.x(), r.y()));
      } else {
        w->setGeometry(scale.rect(r));
      }
    }
    const QVariant fixed = w->property(kFixedTwipsProperty);
    if (fixed.isValid())
      w->setFixedSize(scale.size(fixed.toSize().width(), fixed.toSize().height()));
  }
}

void followOwner(QWidget* window) {
  const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
  if (owner == nullptr) return;
  Scale scale = scaleOf(owner);
  if (const QScreen* screen = owner->screen(); screen != nullptr && scale.percent != 100) {
    // The window's size at 100, and the frame the owner's window system draws around it.
    const QVariant fixed = window->property(kFixedTwipsProperty);
    const QSize designed = fixed.isValid()
                               ? Scale{}.size(fixed.toSize().width(), fixed.toSize().height())
                               : window->sizeHint() * 100 / scaleOf(window).percent;
    const QSize frame = owner->frameGeometry().size() - owner->size();
    // The smaller of the owner's percent and the percent that fits the available screen wins, so
    // the window follows the owner only as far as the screen allows.
    scale.percent = std::min(scale.percent,
                             fittingPercent(screen->availableGeometry().size(), designed, frame));
  }
  if (scale == scaleOf(window)) return;
  rescale(window, scale);
}

}  // namespace vantrel::look
