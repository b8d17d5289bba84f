#pragma once
// What the engine asks of the table: the controls it changes and the few questions
// it puts to the human. The Qt table window implements it; tests and the simulator
// implement it too. Positions are twips of the table's client area.
#include <optional>
#include <string>

#include "cards.h"
#include "game_state.h"

namespace vantrel {

struct Twips {
  int left = 0;
  int top = 0;
  friend constexpr bool operator==(const Twips&, const Twips&) = default;
};

// Everything the set-up dialog decides when it is confirmed.
struct GameSetup {
  PerSeat<std::string> names;  // seats 1..4, trimmed
  Schedule schedule;
  OptionValues options;
  int mintPartida = 0;
};

enum class MessageIcon { None, Information, Warning, Question };

class TableView {
 public:
  virtual ~TableView() = default;

  // Players and the panel.
  virtual void setPlayerName(int seat,
                             const std::string& name) = 0;  // lblJugador → lblNombre, lblNombre2
  virtual void showPlayers() = 0;                           // the three name labels of every seat
  virtual void setScore(int seat, int score) = 0;           // lblPuntos
  virtual void setBid(int seat, std::optional<int> bid) = 0;        // lblPedidas; nullopt clears
  virtual void setTricks(int seat, std::optional<int> tricks) = 0;  // lblHechas; nullopt clears
  virtual void setTrickWinner(std::optional<int> seat) = 0;  // lblNombre2 red, the rest button text
  virtual void setDealInfo(const std::string& cards, const std::string& type,
                           const std::string& mano) = 0;  // lblCartas, lblTipo, lblMano

  // Cards on the table.
  virtual void placeCard(int imageIndex, Twips at) = 0;  // move, show, bring to front
  virtual void hideCard(int imageIndex) = 0;
  virtual void hideAllCards() = 0;
  virtual void addCardBack(Twips at, bool visible) = 0;  // next imgTrasera element, in front
  virtual void hideCardBack(int index) = 0;              // imgTrasera index >= 1
  virtual void removeCardBacks() = 0;                    // all but imgTrasera 0
  virtual void setTrumpPicture(int imageIndex) = 0;      // imgTriunfo
  virtual void setTrumpVisible(bool visible) = 0;
  virtual void showRevealSign() = 0;  // lblTriunfo bright green

  // Prompts and buttons.
  virtual void showMessage(const std::string& text) = 0;  // lblMensaje
  virtual void hideMessage() = 0;
  // cmdBazas 0..count-1 shown from firstLeft, 375 apart, all enabled but `disabled`;
  // the focus box goes on cmdBazas 0.
  virtual void showBidButtons(int count, int firstLeft, std::optional<int> disabled) = 0;
  virtual void hideBidButtons() = 0;
  virtual void setContinueCaption(const std::string& caption) = 0;  // cmdContinuar
  virtual void showContinue() = 0;                                  // visible, focus box on it
  virtual void hideContinue() = 0;
  virtual void hideFocusBox() = 0;

  // The played-cards grid.
  virtual void resetPlayedGrid() = 0;
  virtual void markPlayed(int imageIndex) = 0;

  // Modal questions and messages.
  virtual bool confirmNewGame() = 0;       // "Comenzar otra partida?", OK → true
  virtual GameSetup runSetupDialog() = 0;  // the set-up dialog, modal; it saves the settings
  virtual Suit askTrumpSuit() = 0;         // the trump-suit chooser, modal
  virtual void message(const std::string& text, MessageIcon icon) = 0;
  virtual void showScoreSheet(const GameState& state) = 0;  // modal score sheet

  // Lets the window handle pending events; "Nuevo" may run inside it.
  virtual void processEvents() = 0;
};

}  // namespace vantrel
