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
  void clearDealColumns();  // lblPedidas and lblHechas, when the window loads
  // The table was shown at another size: the lines, and the captions sized to their text.
  void rescaled();
  void setTrickWinner(std::optional<Seat> seat);  // lblNombre2 red, the rest button text

 private:
  QWidget* table_;
  PerSeat<QLabel*> lblNombre_{};
  PerSeat<QLabel*> lblNombre2_{};
  PerSeat<QLabel*> lblPuntos_{};
  PerSeat<QLabel*> lblPedidas_{};
  PerSeat<QLabel*> lblHechas_{};
  QLabel* lblCartas_ = nullptr;
  QLabel* lblTipo_ = nullptr;
  QLabel* lblMano_ = nullptr;
  std::array<QWidget*, 2> separators_{};
  std::array<QLabel*, 3> captions_{};
};

}  // namespace vantrel
