#pragma once
// Plays the human's part at the table window through its controls only, as a player
// clicking from the left would: the first enabled bid button, then the cards of the hand
// row until one is accepted. Between clicks it lets the window's event loop run, so the
// computers answer and the tricks clear as they do for a player. Shared by the window
// tests and the screenshot program.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/cards.h"
#include "engine/game_state.h"
#include "ui/score_sheet.h"
#include "ui/table_window.h"
#include "ui/trump_chooser.h"
#include "ui/twips.h"

namespace vantrel::testing {

// A left click a few pixels inside the widget.
inline void leftClick(QWidget* w) {
  const QPointF at(5, 5);
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QApplication::sendEvent(w, &release);
}

class TablePilot {
 public:
  explicit TablePilot(frmMain& table) : table_(table) {}

  template <class T = QWidget>
  T* find(const QString& name) const {
    T* w = table_.findChild<T*>(name);
    if (!w) qFatal("no control %s", qPrintable(name));
    return w;
  }
  QLabel* card(int i) const { return find<QLabel>(QStringLiteral("imgCarta%1").arg(i)); }
  QPushButton* bidButton(int k) const {
    return find<QPushButton>(QStringLiteral("cmdBazas%1").arg(k));
  }
  QString message() const {
    auto* m = find<QLabel>(QStringLiteral("lblMensaje"));
    return m->isVisible() ? m->text() : QString();
  }

  bool humanMustBid() const { return bidButton(0)->isVisible(); }
  bool humanMustPlay() const {
    const QString m = message();
    return m == QStringLiteral("Echa una carta") || m == QStringLiteral("No es una carta válida.");
  }
  // Nothing left for the human: the table waits for the continue button or the game is
  // over, and no window of the flow is open.
  bool idle() const {
    const GameState& s = table_.state();
    const bool waiting =
        s.phase == Phase::WaitingForDeal || s.phase == Phase::GameOver || s.phase == Phase::NoGame;
    return waiting && !table_.controller().held();
  }

  // Lets the event loop run for a moment: the computers' steps, the trick pause and the
  // windows the flow opens all happen in it.
  static void letTheTableRun(int ms = 2) {
    QElapsedTimer clock;
    clock.start();
    do {
      QApplication::processEvents(QEventLoop::AllEvents, ms);
    } while (clock.elapsed() < ms);
  }

  // Lets the table run until `done` holds, for at most `ms`; whether it came to hold.
  template <class Done>
  static bool runUntil(Done done, int ms = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
      if (clock.elapsed() > ms) return false;
      letTheTableRun();
    }
    return true;
  }

  // False when no bid button can be clicked.
  bool clickFirstEnabledBid() const {
    for (int k = 0; k <= kMaxCardsPerPlayer; ++k) {
      QPushButton* b = bidButton(k);
      if (b->isVisible() && b->isEnabled()) {
        leftClick(b);
        return true;
      }
    }
    return false;
  }

  // The human's hand row, left to right.
  std::vector<int> handRow() const {
    std::vector<int> row;
    for (int i = 0; i < kCardImages; ++i) {
      if (card(i)->isVisible() && card(i)->y() == px(4440)) row.push_back(i);
    }
    std::sort(row.begin(), row.end(), [this](int a, int b) { return card(a)->x() < card(b)->x(); });
    return row;
  }

  // Clicks the hand's cards from the left until one leaves the hand; that card, if any.
  std::optional<int> playFirstLegalCard() const {
    for (int i : handRow()) {
      const QPoint before = card(i)->pos();
      leftClick(card(i));
      if (card(i)->pos() != before || !card(i)->isVisible()) return i;
    }
    return std::nullopt;
  }

  // Plays the human's turns until the table waits for the continue button or the game is
  // over; false when it never does.
  bool playUntilIdle() const {
    for (int step = 0; step < 20000; ++step) {
      letTheTableRun();
      if (humanMustBid()) {
        if (!clickFirstEnabledBid()) return false;
      } else if (humanMustPlay()) {
        if (!playFirstLegalCard()) return false;
      } else if (idle()) {
        return true;
      }
    }
    return false;
  }

  // Answers the window of the flow that is open, if any: the trump chooser with its
  // leftmost suit, the score sheet by closing it.
  static void answerFlowWindow() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    if (auto* chooser = qobject_cast<frmPalo*>(modal)) {
      std::vector<QWidget*> buttons;
      for (int i = 0; i < 4; ++i) {
        buttons.push_back(chooser->findChild<QWidget*>(QStringLiteral("cmdPalo%1").arg(i)));
      }
      leftClick(*std::min_element(buttons.begin(), buttons.end(),
                                  [](QWidget* a, QWidget* b) { return a->x() < b->x(); }));
    } else if (auto* sheet = qobject_cast<frmPuntos*>(modal)) {
      sheet->reject();
    }
  }

 private:
  frmMain& table_;
};

}  // namespace vantrel::testing
