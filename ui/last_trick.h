#pragma once
// "Última baza": the trick last won in the deal, each card where its player sits at the
// table with the player's name, and the winner. Modal to the table; Escape closes it.
#include <QDialog>
#include <array>
#include <string>

#include "engine/game.h"

class QLabel;

namespace vantrel {

class LastTrickWindow final : public QDialog {
  Q_OBJECT

 public:
  LastTrickWindow(const LastTrick& trick, const PerSeat<std::string>& names, QWidget* owner);

  // A new window, modal to `owner`, deleted when closed.
  static LastTrickWindow* openFor(const LastTrick& trick, const PerSeat<std::string>& names,
                                  QWidget* owner);

  QLabel* cardOf(Seat seat) const { return cards_[seat]; }
  QLabel* nameOf(Seat seat) const { return names_[seat]; }
  QLabel* winnerLine() const { return winner_; }

 private:
  PerSeat<QLabel*> cards_{};
  PerSeat<QLabel*> names_{};
  QLabel* winner_ = nullptr;
};

}  // namespace vantrel
