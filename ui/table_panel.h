#pragma once
// The panel beside the cloth: the scores, the bids and tricks of the deal and the facts of
// the deal, each figure with its meaning for a screen reader. Built once; drawn from the
// state.
#include <QLabel>
#include <array>

#include "engine/game_state.h"
#include "ui/table_display.h"

namespace vantrel {

class TablePanel {
 public:
  explicit TablePanel(QWidget* table);  // builds every control of the panel

  // The names of a new game (lblNombre, lblNombre2), fitted to what shows of them.
  void showNames(const GameState& state);
  void render(const GameState& state, const TableDisplay& display);
  void clearDealColumns();                       // lblPedidas and lblHechas, when the window loads
  void setTrickWinner(std::optional<int> seat);  // lblNombre2 red, the rest button text

 private:
  QWidget* table_;
  std::array<QLabel*, kSeats> lblNombre_{};
  std::array<QLabel*, kSeats> lblNombre2_{};
  std::array<QLabel*, kSeats> lblPuntos_{};
  std::array<QLabel*, kSeats> lblPedidas_{};
  std::array<QLabel*, kSeats> lblHechas_{};
  QLabel* lblCartas_ = nullptr;
  QLabel* lblTipo_ = nullptr;
  QLabel* lblMano_ = nullptr;
};

}  // namespace vantrel
