#pragma once
// What a screen reader and a player without a mouse meet at the table beyond Qt's own
// controls: a card played through its default action that reports only the part of it
// that shows, the mark around a focused button, and the lines that announce what happens.
#include <QAccessible>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>

namespace vantrel {

// The part of `widget` a click reaches, in its own coordinates: its rectangle less the
// visible siblings stacked over it (those that let the mouse through do not count), as
// the largest rectangle left. Empty when it is covered or hidden.
QRect uncoveredRect(const QWidget& widget);

// A card picture that can be played: by a left click released over it, or by its
// accessible default action "Jugar", which takes the same path. While not playable it has
// no action. Its accessible rectangle is uncoveredRect, so a client clicking the middle
// of it hits this card and not the one lying over it; a card placed outside its parent,
// as the computers' faces wait, is reported as not showing.
//
// It takes no focus unless given a focus policy (the keyboard mode does). With the focus
// it wears a mark of its own, unlike the hint's outline, and Enter or Space plays it;
// other keys go on to its parent.
class PlayableCard final : public QLabel {
  Q_OBJECT

 public:
  static inline const QString kPlayAction = QStringLiteral("Jugar");

  PlayableCard(QWidget* parent, std::function<void()> onPlay);

  void setPlayable(bool playable) { playable_ = playable; }
  bool isPlayable() const { return playable_; }
  bool isOffParent() const;
  void play();  // what the click does

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  std::function<void()> onPlay_;
  bool playable_ = false;
};

// The keyboard mode's mark around a focused button: the cards' blue and white, drawn as a
// ring just outside the button, over the cloth, under the mouse of nobody.
class FocusRing final : public QWidget {
  Q_OBJECT

 public:
  explicit FocusRing(QWidget* parent);

  void follow(QWidget* target);  // nullptr hides it

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Tells assistive technology of the game's events: each announce() becomes a
// notification whose name is the text, shown anew so that it is heard even when the same
// words come twice. Qt 6.4 has no announcement event; a notification appearing is what
// screen readers speak. One pixel, painted by nothing, under the mouse of nobody.
class Announcer final : public QWidget {
  Q_OBJECT

 public:
  // `listening` says whether assistive technology is there to hear.
  explicit Announcer(QWidget* parent, std::function<bool()> listening = &QAccessible::isActive);

  void announce(const QString& text);
  QString lastText() const { return accessibleName(); }

 private:
  std::function<bool()> listening_;
};

// Gives `widget` that accessible name unless it has it already: Qt tells clients of
// every setting, changed or not, and a redraw should not make a screen reader talk.
void nameIfChanged(QWidget& widget, const QString& name);
void describeIfChanged(QWidget& widget, const QString& description);

// Registers the accessible interfaces of the classes above. Qt asks the factories
// installed last first, so this runs after the application object exists; more calls do
// nothing.
void installGameAccessibility();

}  // namespace vantrel
