/*
 * Keeps the keyboard focus on the table's controls: the continue button, the visible and enabled
 * bid buttons, and the hand's card widgets in hand_. follow is called with each state; with
 * keyboard mode on, placeFocus moves the focus to where the turn needs it, and every application
 * focus change moves the FocusRing onto the focused button. moveAlongRow, focusBid and
 * focusNextGroup move the focus within a row, to a given bid, or between groups.
 */
#include "ui/keyboard_focus.h"

#include <QApplication>
#include <QPushButton>
#include <algorithm>

#include "ui/card_access.h"

namespace vantrel {

KeyboardFocus::KeyboardFocus(QWidget* table, QPushButton* continueButton, const BidButtons& bids)
    : QObject(table),
      table_(table),
      continueButton_(continueButton),
      bids_(bids),
      ring_(new FocusRing(table)) {
  // Every focus change in the application updates the ring, including clicks and Tab moves this
  // class does not make itself.
  connect(qApp, &QApplication::focusChanged, this, [this] { ringFocusedButton(); });
}

void KeyboardFocus::setOn(bool on) {
  on_ = on;
  ringFocusedButton();
}

void KeyboardFocus::ringFocusedButton() {
  QWidget* focus = table_->window()->focusWidget();
  const bool button = focus == continueButton_ || isBidButton(focus);
  // The ring gets no widget when keyboard mode is off or the focus is on anything but the continue
  // or a bid button, a card included.
  ring_->follow(on_ && button ? focus : nullptr);
}

bool KeyboardFocus::isBidButton(const QObject* object) const {
  return std::find(bids_.begin(), bids_.end(), object) != bids_.end();
}

std::vector<QWidget*> KeyboardFocus::availableBids() const {
  std::vector<QWidget*> bids;
  for (QPushButton* button : bids_) {
    if (button->isVisible() && button->isEnabled()) bids.push_back(button);
  }
  return bids;
}

void KeyboardFocus::follow(const GameState& state, const TableDisplay& display) {
  if (on_) placeFocus(state, display);
  ringFocusedButton();
}

void KeyboardFocus::placeFocus(const GameState& state, const TableDisplay& display) {
  // A window of the flow (the chooser, a message) holds the keyboard: leave it be.
  if (QApplication::activeModalWidget() != nullptr) return;
  QWidget* focus = table_->window()->focusWidget();
  const std::vector<QWidget*> bids = availableBids();
  const std::vector<QWidget*>& hand = hand_;
  const auto holds = [focus](const std::vector<QWidget*>& group) {
    return std::find(group.begin(), group.end(), focus) != group.end();
  };
  const bool humanTurn = display.humanToAct && !display.auctionBoxOpen;
  const bool bidTurn = state.phase == Phase::Bidding && humanTurn && !bids.empty();
  const bool playTurn = state.phase == Phase::Playing && humanTurn && !hand.empty();
  // A turn that begins takes the focus to its first bid or card; within it the focus
  // stays where the player puts it (Tab to the hand to read it while bidding).
  const bool bidTurnBegins = bidTurn && !bidTurn_;
  const bool playTurnBegins = playTurn && !playTurn_;
  // The previous call's turns are kept so a turn's start is seen once: on the first call of a
  // bidding turn bidTurn is true and bidTurn_ false, so the focus goes to the first bid; later
  // calls move it only if it has left both bids and hand.
  bidTurn_ = bidTurn;
  playTurn_ = playTurn;
  // A visible continue button takes the focus before any turn.
  if (continueButton_->isVisible()) {
    if (focus != continueButton_) continueButton_->setFocus();
  } else if (bidTurn) {
    if (bidTurnBegins || (!holds(bids) && !holds(hand))) bids.front()->setFocus();
  } else if (playTurn) {
    if (playTurnBegins || !holds(hand)) hand.front()->setFocus();
  } else if (!holds(hand) && !holds(bids)) {
    // The card just played, a bid made, the continue button gone: the hand, else the
    // table, keeps the keyboard until the game asks again.
    if (!hand.empty()) {
      hand.front()->setFocus();
    } else {
      table_->setFocus();
    }
  }
}

void KeyboardFocus::moveAlongRow(QObject* from, int step) {
  // The bids are gathered afresh, and the first row holding `from` is the one moved along; a
  // widget in neither row is left alone.
  for (const std::vector<QWidget*>& row : {availableBids(), hand_}) {
    const auto at = std::find(row.begin(), row.end(), from);
    if (at == row.end()) continue;
    const auto i = static_cast<int>(at - row.begin());
    // Clamped, so stepping past either end stays put: step -1 from index 0 stays at 0.
    const int next = std::clamp(i + step, 0, static_cast<int>(row.size()) - 1);
    row[static_cast<std::size_t>(next)]->setFocus();
    return;
  }
}

void KeyboardFocus::focusBid(int bid) {
  // The bid value indexes bids_ directly, so only 0 to kMaxCardsPerPlayer are taken, and a hidden
  // or disabled button keeps the focus where it is.
  if (bid < 0 || bid > kMaxCardsPerPlayer) return;
  QPushButton* button = bids_[static_cast<std::size_t>(bid)];
  if (button->isVisible() && button->isEnabled()) button->setFocus();
}

void KeyboardFocus::focusNextGroup(QObject* from, bool forward) {
  std::vector<std::vector<QWidget*>> groups;
  if (continueButton_->isVisible()) groups.push_back({continueButton_});
  if (const auto bids = availableBids(); !bids.empty()) groups.push_back(bids);
  if (!hand_.empty()) groups.push_back(hand_);
  if (groups.empty()) return;
  std::size_t current = 0;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    // A widget in no group leaves current at 0: with groups bids and hand, forward gives 1 and
    // backward (0 + 2 - 1) % 2 = 1, the hand either way.
    if (std::find(groups[g].begin(), groups[g].end(), from) != groups[g].end()) current = g;
  }
  const std::size_t n = groups.size();
  // Adding n before subtracting keeps the unsigned index from wrapping below zero.
  const std::size_t next = forward ? (current + 1) % n : (current + n - 1) % n;
  groups[next].front()->setFocus();
}

}  // namespace vantrel
