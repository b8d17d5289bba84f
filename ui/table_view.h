#pragma once
// The table's controls, built once when the window opens, and drawn from the game's state
// and the window's small display state: the cloth with the names, the hands, the trick, a
// fixed pool of card backs and the trump, the prompts and the buttons, and the panel.
// Clicks on its cards and buttons go out as signals; it changes nothing of the game.
#include <QObject>
#include <QPalette>
#include <array>
#include <optional>
#include <vector>

#include "engine/cards.h"
#include "engine/game_state.h"
#include "ui/keyboard_focus.h"
#include "ui/table_display.h"
#include "ui/table_panel.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vantrel {

class Announcer;
class HintFrame;
class LazyPictures;
class PlayableCard;

class TableView final : public QObject {
  Q_OBJECT

 public:
  // Builds every control on `table`, the client area below the menu bar.
  explicit TableView(QWidget* table);

  // The whole table from the state.
  void render(const GameState& state, const TableDisplay& display);
  // The names of a new game, in the three places each is shown.
  void showNames(const GameState& state);
  // The backs of a new deal: seats 2, 3 and 4 in turn, each in slot order, in front.
  void layBacks(const GameState& state);
  // The table was shown at another size: what is not kept in twips follows.
  void rescaled(const GameState& state, const TableDisplay& display);
  // At a pace: the name of the seat thinking (none for none), and the gliding card's step.
  void markThinking(std::optional<Seat> seat);
  // Returns the part of the table to paint again.
  QRect moveGlide(const Glide& glide);
  // The trump picture alone, as the auction's message closes.
  void renderTrump(const GameState& state, const TableDisplay& display);
  // Clears the prompts while "Nuevo" asks its questions.
  void hidePrompts();
  // The continue button centred on the cloth by the outer window's height.
  void placeContinueButton(int outerHeightTwips);
  // Puts the focus box on a control: one pixel at its corner, holding the keyboard.
  void PlaceFocusBox(QWidget* control);
  void hideFocusBox();
  // The reveal mode's only sign: the trump's frame turns bright green.
  void showRevealMode();

  // Drawing primitives.
  void showBidButtons(int count, int firstLeft, std::optional<int> disabled);
  void hideBidButtons();
  void setTrickWinner(std::optional<Seat> seat);  // lblNombre2 red, the rest button text

  // The keyboard mode: the continue button, the bids and the hand take the focus in turn
  // as the game asks for them, instead of the focus box. Off, the table is as designed.
  void setKeyboardMode(bool on);
  bool keyboardMode() const { return keyboard_->on(); }
  KeyboardFocus& keyboard() const { return *keyboard_; }
  // Tells assistive technology; an empty text says nothing.
  void announce(const QString& text);

  QWidget* table() const { return table_; }
  QLineEdit* focusBox() const { return txtFoco_; }
  QPushButton* continueButton() const { return cmdContinuar_; }
  QPushButton* bidButton(int bid) const { return cmdBazas_[static_cast<std::size_t>(bid)]; }
  QLabel* cardPicture(int imageIndex) const;
  bool isBidButton(QObject* object) const;
  bool isCardPicture(QObject* object) const;

 signals:
  void continueClicked();
  void bidClicked(int bid);
  void cardClicked(int imageIndex);

 private:
  void buildCloth();
  void buildControls();
  void renderCards(const GameState& state, const TableDisplay& display);
  void renderPrompts(const GameState& state, const TableDisplay& display);
  void showMessageLine(const QString& text);
  void keepButtonsOnTop();

  QWidget* table_;
  QLabel* lblTapete_ = nullptr;
  QLabel* lblTriunfo_ = nullptr;
  QLabel* imgTriunfo_ = nullptr;
  QLabel* lblMensaje_ = nullptr;
  QLabel* reasonLine_ = nullptr;  // why a card was refused, below lblMensaje
  QLabel* startLine_ = nullptr;   // "Juego → Nuevo (F2) para empezar" on the empty cloth
  QPushButton* cmdContinuar_ = nullptr;
  QLineEdit* txtFoco_ = nullptr;
  QWidget* focusedControl_ = nullptr;  // where the focus box was last put
  HintFrame* hintFrame_ = nullptr;
  HintFrame* winnerFrame_ = nullptr;
  LazyPictures* pictures_ = nullptr;
  QPalette bidButtonPalette_;
  PerSeat<QLabel*> lblJugador_{};
  std::array<QPushButton*, kMaxCardsPerPlayer + 1> cmdBazas_{};
  std::array<PlayableCard*, kCardImages> imgCarta_{};
  // Taken in turn: a client reads a line's name when it gets to its event, and the
  // computers' cards come faster than that.
  std::array<Announcer*, 8> announcers_{};
  std::size_t nextAnnouncer_ = 0;
  KeyboardFocus* keyboard_ = nullptr;
  // imgTrasera(0), the template, and the backs 1 to 3N of the three computers' hands.
  std::array<QLabel*, 1 + (kSeats - 1) * kMaxCardsPerPlayer> imgTrasera_{};
  std::optional<TablePanel> panel_;  // built after the cloth, so it lies above it
};

}  // namespace vantrel
