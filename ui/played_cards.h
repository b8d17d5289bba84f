#pragma once
// frmCartas: the 40 cards of the deck as a grid, grey until played in the deal, black after.
// Created on first touch and only hidden afterwards; it keeps its cells while hidden.
#include <QDialog>
#include <array>

#include "engine/cards.h"

class QLabel;
class QPushButton;

namespace vantrel {

class frmCartas final : public QDialog {
  Q_OBJECT

 public:
  explicit frmCartas(QWidget* owner);

  void reset();               // every cell light grey
  void mark(int imageIndex);  // that card's cell black
  bool isMarked(int imageIndex) const;
  void showBeside(const QWidget& table);  // modeless, to the right of the table

 private:
  void cmdCerrar_Click();

  std::array<QLabel*, kCardImages> Labelfich_{};
  std::array<bool, kCardImages> marked_{};
};

}  // namespace vantrel
