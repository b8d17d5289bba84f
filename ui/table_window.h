#pragma once
// frmMain: the card table, the program's main window. It hears the game's events and
// draws itself from the game's state; clicks and menu choices become the game's inputs.
// It owns the game, the controller that times it, the shared settings values and the
// small windows opened from it.
#include <QMainWindow>
#include <QPalette>
#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "engine/game.h"
#include "platform/desktop.h"
#include "platform/program_path.h"
#include "players/computer_player.h"
#include "settings/player_record.h"
#include "settings/settings.h"
#include "ui/game_controller.h"
#include "ui/timing.h"

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace vantrel {

class Desktop;
class frmCartas;
class frmConfig;
class frmPalo;
class CardPicture;
class HintFrame;

class frmMain final : public QMainWindow, public GameListener {
  Q_OBJECT

 public:
  // The settings file is <program.folder><program.baseName>.ini.
  frmMain(Desktop& desktop, RandomSource& random, ProgramPath program,
          std::chrono::milliseconds trickPause = kTrickPause, QWidget* parent = nullptr);
  ~frmMain() override;

  Game& game() { return game_; }
  const GameState& state() const { return game_.state(); }
  GameController& controller() { return controller_; }
  SettingsValues& settingsValues() { return settings_; }
  QWidget* table() const { return table_; }  // the client area below the menu bar
  frmConfig& setupDialog();                  // created once, hidden afterwards
  frmCartas& playedCards();                  // created on first touch
  frmPalo& trumpChooser();                   // created once, hidden afterwards

  // What closing the table does once the game is dropped: by default the program ends.
  void setQuitAction(std::function<void()> quit) { quit_ = std::move(quit); }

  // A game from a set-up, as "Nuevo" begins it after the dialog.
  void beginGame(const GameSetup& setup);

  // Puts the focus box on a control: one pixel at its corner, holding the keyboard.
  void PlaceFocusBox(QWidget* control);

  // Drawing primitives.
  void showBidButtons(int count, int firstLeft, std::optional<int> disabled);
  void hideBidButtons();
  void setTrickWinner(std::optional<int> seat);  // lblNombre2 red, the rest button text
  void openMessage(const std::string& text, Desktop::Icon icon, std::function<void()> closed);

  // The whole table from the game's state.
  void redraw();

  void onGameEvent(const GameEvent& event) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildTable();
  void buildPanel();
  void buildMenu();
  void Form_Load();
  void centreOnScreen();
  void keepButtonsOnTop();

  void setPlayerNames();
  void drawPanel();
  void drawCards();
  void drawTrump();
  void drawPrompts();
  void dealBacks();
  void removeCardBacks();
  void showMessageLine(const QString& text);

  // Inputs.
  void cmdContinuar_Click();
  void cmdBazas_Click(int k);
  void imgCarta_Click(int imageIndex);
  void askHumanForTrump();
  void ShowScoreSheet(std::function<void()> closed);

  void MnuNew_Click();
  void MnuPuntos_Click();
  void MnuCartas_Click();
  void MnuComor_Click();
  void MnuThanx_Click();
  void MnuZelvo_Click();
  void MnuPista_Click();
  void MnuDeshacer_Click();
  void MnuUltima_Click();
  void MnuEstadisticas_Click();

  void updateGameMenu();
  bool busy() const;
  void clearHint();
  void drawAccessibleNames();
  void markPlayedCards();
  // The deals of a game that ends without its ranking go into the record.
  void recordAbandonedDeals();

  Desktop& desktop_;
  ProgramPath program_;
  SettingsValues settings_;
  ComputerPlayer computer_;
  Game game_;
  GameController controller_;
  std::function<void()> quit_;
  // Shown over the state for as long as these windows are open.
  bool refused_ = false;         // "No es una carta válida." until the next card
  bool auctionBoxOpen_ = false;  // the trump is shown once the winner's message is read
  bool rankingOpen_ = false;     // the deal's facts stay until the ranking is read
  bool tearingDown_ = false;     // the destructor runs: windows closing now change nothing
  // "Pista": the bid button or the hand card marked until the next input.
  std::optional<int> hintBid_;
  std::optional<int> hintCard_;  // image index
  // The human's deals of the running game, for the record.
  GameTally tally_;

  QWidget* table_ = nullptr;
  QLabel* lblTapete_ = nullptr;
  QLabel* lblTriunfo_ = nullptr;
  QLabel* imgTriunfo_ = nullptr;
  QLabel* lblMensaje_ = nullptr;
  QLabel* lblCartas_ = nullptr;
  QLabel* lblTipo_ = nullptr;
  QLabel* lblMano_ = nullptr;
  QPushButton* cmdContinuar_ = nullptr;
  QLineEdit* txtFoco_ = nullptr;
  QMenu* MnuGame_ = nullptr;
  QAction* MnuPista_ = nullptr;
  QAction* MnuDeshacer_ = nullptr;
  QAction* MnuUltima_ = nullptr;
  QLabel* lblInicio_ = nullptr;
  HintFrame* hintFrame_ = nullptr;
  QPalette bidButtonPalette_;
  std::array<QLabel*, kSeats> lblJugador_{};
  std::array<QLabel*, kSeats> lblNombre_{};
  std::array<QLabel*, kSeats> lblNombre2_{};
  std::array<QLabel*, kSeats> lblPuntos_{};
  std::array<QLabel*, kSeats> lblPedidas_{};
  std::array<QLabel*, kSeats> lblHechas_{};
  std::array<QPushButton*, kMaxCardsPerPlayer + 1> cmdBazas_{};
  std::array<CardPicture*, kCardImages> imgCarta_{};
  std::vector<QLabel*> imgTrasera_;  // element 0 is the template, never removed

  frmConfig* frmConfig_ = nullptr;
  frmCartas* frmCartas_ = nullptr;
  frmPalo* frmPalo_ = nullptr;
};

}  // namespace vantrel
