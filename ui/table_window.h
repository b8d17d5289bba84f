#pragma once
// frmMain: the card table, the program's main window. It shows what the engine tells it
// through TableView and turns clicks and menu choices into the engine's table events.
// It owns the game, the shared settings values and the small windows opened from it.
#include <QMainWindow>
#include <array>
#include <functional>
#include <vector>

#include "engine/game.h"
#include "engine/table_view.h"
#include "platform/program_path.h"
#include "players/computer_player.h"
#include "settings/settings.h"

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

class frmMain final : public QMainWindow, public TableView {
  Q_OBJECT

 public:
  // The settings file is <program.folder><program.baseName>.ini.
  frmMain(Desktop& desktop, RandomSource& random, Pause& pause, ProgramPath program,
          QWidget* parent = nullptr);
  ~frmMain() override;

  Game& game() { return game_; }
  SettingsValues& settingsValues() { return settings_; }
  QWidget* table() const { return table_; }  // the client area below the menu bar
  frmConfig& setupDialog();                  // created once, hidden afterwards
  frmCartas& playedCards();                  // created on first touch
  frmPalo& trumpChooser();                   // created once, hidden afterwards

  // What closing the table does once the game is abandoned: by default the program ends
  // at once, nested modal loops included.
  void setQuitAction(std::function<void()> quit) { quit_ = std::move(quit); }

  // Puts the focus box on a control: one pixel at its corner, holding the keyboard.
  void PlaceFocusBox(QWidget* control);

  // TableView.
  void setPlayerName(int seat, const std::string& name) override;
  void showPlayers() override;
  void setScore(int seat, int score) override;
  void setBid(int seat, std::optional<int> bid) override;
  void setTricks(int seat, std::optional<int> tricks) override;
  void setTrickWinner(std::optional<int> seat) override;
  void setDealInfo(const std::string& cards, const std::string& type,
                   const std::string& mano) override;
  void placeCard(int imageIndex, Twips at) override;
  void hideCard(int imageIndex) override;
  void hideAllCards() override;
  void addCardBack(Twips at, bool visible) override;
  void hideCardBack(int index) override;
  void removeCardBacks() override;
  void setTrumpPicture(int imageIndex) override;
  void setTrumpVisible(bool visible) override;
  void showRevealSign() override;
  void showMessage(const std::string& text) override;
  void hideMessage() override;
  void showBidButtons(int count, int firstLeft, std::optional<int> disabled) override;
  void hideBidButtons() override;
  void setContinueCaption(const std::string& caption) override;
  void showContinue() override;
  void hideContinue() override;
  void hideFocusBox() override;
  void resetPlayedGrid() override;
  void markPlayed(int imageIndex) override;
  bool confirmNewGame() override;
  GameSetup runSetupDialog() override;
  Suit askTrumpSuit() override;
  void message(const std::string& text, MessageIcon icon) override;
  void showScoreSheet(const GameState& state) override;
  void processEvents() override;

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

  void MnuCartas_Click();
  void MnuComor_Click();
  void MnuThanx_Click();
  void MnuZelvo_Click();

  Desktop& desktop_;
  ProgramPath program_;
  SettingsValues settings_;
  ComputerPlayer computer_;
  Game game_;
  std::function<void()> quit_;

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
