/*
 * Adds keyboard and screen-reader support to the table. PlayableCard's click, Enter or Space, and
 * accessible "Jugar" action all go through play() to the callback it was given. Its accessible
 * interface reports the card's uncovered strip and hides cards placed outside their parent.
 * FocusRing is a mouse-transparent sibling overlay that follows a focused widget. Announcer speaks
 * a line by changing its accessible name and showing itself anew. installGameAccessibility must
 * run once so that the factory maps these classes to their interfaces.
 */
#include "ui/card_access.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <utility>

namespace vantrel {
namespace {

// This is the description given for the play action; its name is returned untranslated.
const QString kPlayDescription = QStringLiteral("Juega esta carta");

class PlayableCardAccessible final : public QAccessibleWidget {
 public:
  explicit PlayableCardAccessible(PlayableCard* card) : QAccessibleWidget(card) {}

  // A button wherever it lies: clients keep the role they first read. Off the player's
  // turn, or in the trick, it simply has no action.
  QAccessible::Role role() const override { return QAccessible::Button; }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    // A card lying wholly outside its parent is flagged both invisible and offscreen, so clients
    // skip it.
    if (card()->isOffParent()) {
      s.invisible = true;
      s.offscreen = true;
    }
    return s;
  }

  QRect rect() const override {
    const QRect part = uncoveredRect(*card());
    // A card that is fully covered or hidden falls back to its whole rectangle, so clients still
    // receive a box for it.
    if (part.isEmpty()) return QAccessibleWidget::rect();
    return {card()->mapToGlobal(part.topLeft()), part.size()};
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    // The play action is listed first, and only while the card is playable.
    if (card()->isPlayable()) names.prepend(PlayableCard::kPlayAction);
    return names;
  }

  QString localizedActionName(const QString& name) const override {
    return name == PlayableCard::kPlayAction ? name : QAccessibleWidget::localizedActionName(name);
  }

  QString localizedActionDescription(const QString& name) const override {
    return name == PlayableCard::kPlayAction ? kPlayDescription
                                             : QAccessibleWidget::localizedActionDescription(name);
  }

  void doAction(const QString& name) override {
    if (name == PlayableCard::kPlayAction) {
      // Playability is checked again here because a client may act on an action list it read
      // earlier.
      if (card()->isPlayable()) card()->play();
      return;
    }
    QAccessibleWidget::doAction(name);
  }

 private:
  // This cast holds because gameAccessible builds this interface only for PlayableCard objects.
  PlayableCard* card() const { return static_cast<PlayableCard*>(widget()); }
};

// The ring's pen width is also used by FocusRing::follow to set how far the ring stands outside
// its target.
constexpr int kRingWidth = 4;

// Blue and white, thick and square: nothing like the hint's thin yellow rounded outline,
// and seen on the faces, the buttons and the cloth alike.
void paintFocusMark(QPainter& painter, const QRect& area) {
  // The 4-pixel pen is centred on a line inset by 2, so the blue spans pixels 0 to 4 from the
  // area's edge and is not clipped.
  const QRectF edge = QRectF(area).adjusted(2, 2, -2, -2);
  painter.setPen(QPen(QColor(0, 32, 160), kRingWidth));
  painter.drawRect(edge);
  painter.setPen(QPen(Qt::white, 2, Qt::DashLine));
  painter.drawRect(edge);
}

// The factory matches on class name and gives Announcer the Notification role. It returns nullptr
// for every other class, so Qt goes on to its other factories.
QAccessibleInterface* gameAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String(PlayableCard::staticMetaObject.className())) {
    return new PlayableCardAccessible(static_cast<PlayableCard*>(object));
  }
  if (className == QLatin1String(Announcer::staticMetaObject.className())) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
  }
  return nullptr;
}

}  // namespace

QRect uncoveredRect(const QWidget& widget) {
  if (!widget.isVisible()) return {};
  const QWidget* parent = widget.parentWidget();
  if (parent == nullptr) return widget.rect();
  QRegion left(widget.rect());
  // The rectangle is first clipped to the part of the parent it lies inside, expressed in the
  // widget's own coordinates.
  left &= parent->rect().translated(-widget.pos());
  // A parent's children are in stacking order, the topmost last.
  const QObjectList& siblings = parent->children();
  for (qsizetype i = siblings.indexOf(&widget) + 1; i < siblings.size(); ++i) {
    const auto* other = qobject_cast<const QWidget*>(siblings[i]);
    // Windows, hidden widgets and mouse-transparent overlays such as FocusRing and Announcer do
    // not cover anything.
    if (other == nullptr || other->isWindow() || !other->isVisible() ||
        other->testAttribute(Qt::WA_TransparentForMouseEvents)) {
      continue;
    }
    left -= other->geometry().translated(-widget.pos());
  }
  // A region may split into several rectangles; the largest by area is kept, and the first one
  // wins a tie. For example, a 71-wide card covered beyond x = 21 leaves a 21-wide strip.
  QRect largest;
  for (const QRect& part : left) {
    if (part.width() * part.height() > largest.width() * largest.height()) largest = part;
  }
  return largest;
}

PlayableCard::PlayableCard(QWidget* parent, std::function<void()> onPlay)
    : QLabel(parent), onPlay_(std::move(onPlay)) {}

bool PlayableCard::isOffParent() const {
  // A card with no parent is never off its parent.
  return parentWidget() != nullptr && !parentWidget()->rect().intersects(geometry());
}

void PlayableCard::play() {
  onPlay_();
}

void PlayableCard::mousePressEvent(QMouseEvent* event) {
  // Accepting the left press makes the release arrive here. Other buttons go on to the parent.
  if (event->button() == Qt::LeftButton) {
    event->accept();
  } else {
    event->ignore();
  }
}

void PlayableCard::mouseReleaseEvent(QMouseEvent* event) {
  // The release must land inside the card, so dragging off it before letting go does not play it.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    event->accept();
    play();
  } else {
    event->ignore();
  }
}

void PlayableCard::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // Any modifier except the keypad one makes the key fall through to the parent. Keypad Enter
      // carries KeypadModifier and still plays.
      if (event->modifiers() & ~Qt::KeypadModifier) break;
      event->accept();
      play();
      return;
    default:
      break;
  }
  event->ignore();
}

void PlayableCard::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  // Cards lying over this one cover the mark as they cover the card, so it frames the
  // strip that shows; the tint tells the strip from its neighbours'.
  QPainter painter(this);
  // The translucent tint marks which strip of overlapping cards has the focus.
  painter.fillRect(rect(), QColor(0, 64, 255, 70));
  paintFocusMark(painter, rect());
}

void PlayableCard::focusInEvent(QFocusEvent* event) {
  QLabel::focusInEvent(event);
  // Repainting on each focus change draws or removes the mark.
  update();
}

void PlayableCard::focusOutEvent(QFocusEvent* event) {
  QLabel::focusOutEvent(event);
  update();
}

FocusRing::FocusRing(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("focusRing"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void FocusRing::follow(QWidget* target) {
  // The geometry is taken in the parent's coordinates, so a target under another parent hides the
  // ring instead of misplacing it.
  if (target == nullptr || !target->isVisible() || target->parentWidget() != parentWidget()) {
    hide();
    return;
  }
  constexpr int kOutside = kRingWidth + 1;
  // Growing by 5 on each side puts the 4-pixel ring outside the target with a 1-pixel gap.
  setGeometry(target->geometry().adjusted(-kOutside, -kOutside, kOutside, kOutside));
  show();
  // Raising the ring keeps it above every sibling, including cards shown after it.
  raise();
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintFocusMark(painter, rect());
}

Announcer::Announcer(QWidget* parent, std::function<bool()> listening)
    : QWidget(parent), listening_(std::move(listening)) {
  setObjectName(QStringLiteral("announcer"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  // The announcer is a single pixel that stays hidden until something is announced.
  setGeometry(0, 0, 1, 1);
  hide();
}

void Announcer::announce(const QString& text) {
  // The name is set even when no one is listening, so lastText still reports the latest line.
  setAccessibleName(text);
  // Nobody listens: nothing is shown or hidden, so the window is as it was.
  if (!listening_()) return;
  // show() on a widget already shown does nothing, so it is hidden first to make it appear again.
  hide();
  show();
}

void nameIfChanged(QWidget& widget, const QString& name) {
  if (widget.accessibleName() != name) widget.setAccessibleName(name);
}

void describeIfChanged(QWidget& widget, const QString& description) {
  if (widget.accessibleDescription() != description) widget.setAccessibleDescription(description);
}

void installGameAccessibility() {
  static bool installed = false;
  // std::exchange returns the flag's earlier value, so only the first call installs the factory.
  if (std::exchange(installed, true)) return;
  QAccessible::installFactory(gameAccessible);
}

}  // namespace vantrel
