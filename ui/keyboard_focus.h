#pragma once
// The keyboard mode's focus on the table: the continue button, the bids and the hand take
// it in turn as the game asks for them, and the keys move it along a row, to a bid by its
// number, or to the next of those groups. Off, the table keeps its focus box as designed.
#include <QObject>
#include <array>
#include <vector>

#include "engine/cards.h"
#include "engine/game_state.h"
#include "ui/table_display.h"

class QPushButton;
class QWidget;

namespace vantrel {

class FocusRing;

class KeyboardFocus final : public QObject {
  Q_OBJECT

 public:
  using BidButtons = std::array<QPushButton*, kMaxCardsPerPlayer + 1>;  // by bid, 0..10

  KeyboardFocus(QWidget* table, QPushButton* continueButton, const BidButtons& bids);

  void setOn(bool on);
  bool on() const { return on_; }
  // The human's cards still held, left to right, as the view last laid them.
  void setHand(std::vector<QWidget*> cards) { hand_ = std::move(cards); }
  // Where the player must act, the focus goes; elsewhere it stays, or moves off what left.
  void follow(const GameState& state, const TableDisplay& display);

  // -1 left, 1 right; further steps stop at the row's end.
  void moveAlongRow(QObject* from, int step);
  void focusBid(int bid);
  void focusNextGroup(QObject* from, bool forward);

 private:
  void placeFocus(const GameState& state, const TableDisplay& display);
  void ringFocusedButton();
  bool isBidButton(const QObject* object) const;
  std::vector<QWidget*> availableBids() const;

  QWidget* table_;
  QPushButton* continueButton_;
  BidButtons bids_;
  FocusRing* ring_;  // around the focused button
  std::vector<QWidget*> hand_;
  bool on_ = false;
  // The human's turns, as the focus last followed them.
  bool bidTurn_ = false;
  bool playTurn_ = false;
};

}  // namespace vantrel
