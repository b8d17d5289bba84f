#pragma once
// frmPalo: the human names the trump after winning an auction. It cannot be dismissed
// without a choice; created once and only hidden afterwards.
#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "engine/cards.h"

class QToolButton;

namespace vantrel {

class frmPalo final : public QDialog {
  Q_OBJECT

 public:
  explicit frmPalo(QWidget* owner);

  // Opens the chooser, modal to its owner and centred on it, without waiting; `chosen`
  // gets the suit clicked.
  void ask(std::function<void(Suit)> chosen);

  // cmdPalo index → suit: the buttons read Bastos, Copas, Oros, Espadas from left to right.
  static constexpr Suit suitOfButton(int index) { return suitFromInt(index + 1); }

 public slots:
  void reject() override;  // Escape and the like: no choice, so the dialog stays

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void cmdPalo_Click(int index);
  void drawEmblems();

  std::array<QToolButton*, 4> cmdPalo_{};
  std::optional<Suit> chosen_;
  std::function<void(Suit)> answer_;
};

}  // namespace vantrel
