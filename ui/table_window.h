#pragma once
// frmMain: the card table, the program's main window. It owns what lives for the whole
// run (the game, the controller that times it, the settings, the view, the routing of
// inputs, the record keeper and the small windows) and hears the game's events: it keeps
// the small display state, opens the windows the flow opens (the trump chooser, the
// auction's message, the ranking and the score sheet) and has the view redraw.
//   ui/table_view.h     the controls, drawn from the state
//   ui/table_inputs.h   clicks, keys and the menu, to the controller
//   ui/record_keeper.h  the human's record
#include <QAccessible>
#include <QMainWindow>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "engine/game.h"
#include "platform/desktop.h"
#include "platform/program_path.h"
#include "platform/random.h"
#include "players/computer_player.h"
#include "players/difficult_player.h"
#include "saved/game_keeper.h"
#include "settings/preferences.h"
#include "settings/settings.h"
#include "ui/game_controller.h"
#include "ui/table_display.h"
#include "ui/timing.h"

namespace vantrel {

class frmCartas;
class frmConfig;
class frmPalo;
class RecordKeeper;
class TableInputs;
class TableView;

class frmMain final : public QMainWindow,
                      public GameListener,
                      public QAccessible::ActivationObserver {
  Q_OBJECT

 public:
  // The settings file is <program.folder><program.baseName>.ini. A game left in its save
  // is resumed where it stood.
  frmMain(Desktop& desktop, SeededRandom& random, ProgramPath program,
          std::chrono::milliseconds trickPause = kTrickPause, QWidget* parent = nullptr);
  ~frmMain() override;

  Game& game() { return game_; }
  const GameState& state() const { return game_.state(); }
  GameController& controller() { return controller_; }
  const SettingsValues& settingsValues() const { return settings_; }
  const Preferences& preferences() const { return preferences_; }
  // What the game in progress's searches draw from: the "Difícil" seats' and the hint's.
  std::uint64_t gameSeed() const { return gameSeed_; }
  // "Juego → Preferencias…" chose these: they are saved, and whoever depends on them hears it.
  void setPreferences(const Preferences& preferences);
  const GameKeeper& keeper() const { return keeper_; }
  // Each seat's level, from the set-up of the game in progress ('N' or 'D').
  const PerSeat<char>& levels() const { return levels_; }
  QWidget* table() const { return table_; }  // the client area below the menu bar
  TableView& view() { return *view_; }
  frmConfig& setupDialog();  // created once, hidden afterwards
  frmCartas& playedCards();  // created on first touch
  frmPalo& trumpChooser();   // created once, hidden afterwards
  // The destructor runs: windows closing now change nothing.
  bool tearingDown() const { return tearingDown_; }

  // What closing the table does once the game is dropped: by default the program ends.
  void setQuitAction(std::function<void()> quit) { quit_ = std::move(quit); }

  // A game from a set-up, as "Nuevo" begins it after the dialog.
  void beginGame(const GameSetup& setup);
  // "Nuevo": the set-up dialog, then the settings it keeps are saved and its game begun.
  void askForNewGame(std::function<void()> done);

  // Puts the focus box on a control: one pixel at its corner, holding the keyboard.
  void PlaceFocusBox(QWidget* control);
  // The score sheet, or a box saying there is none yet.
  void ShowScoreSheet(std::function<void()> closed);
  void openMessage(const std::string& text, Desktop::Icon icon, std::function<void()> closed);

  // "Pista": marks the bid or the card of the hand until the next input.
  void showHint(std::optional<int> bid, std::optional<int> cardImage);
  // After an undo, which the game tells nothing of: the grid and the table from the state.
  void redrawAfterUndo();

  // The whole table from the game's state.
  void redraw();

  // "Tamaño de la mesa": the table and the windows it opens at `percent` of the designed
  // size (kTablePercents), at once. The table stays on the screen.
  void setTablePercent(int percent);
  int tablePercent() const;
  // "Ajustar a la pantalla": the largest size at which the table fits on its screen.
  int percentThatFits() const;
  // "Velocidad de los contrarios" (ui/timing.h).
  void setPace(int pace);

  void onGameEvent(const GameEvent& event) override;

  // The keyboard mode follows "Jugar con el teclado" and, while one is active, an
  // assistive technology.
  void accessibilityActiveChanged(bool active) override;

 signals:
  void preferencesChanged(const Preferences& preferences);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void Form_Load();
  void centreOnScreen();
  void askHumanForTrump();
  void showAuctionWinner(const GameEvent& event);
  void showRanking();
  void markPlayedCards();
  void updateKeyboardMode();
  void resumeSavedGame();
  void afterInput();
  void seatComputers(OpponentLevel level);
  void applyPreferences();
  void startGlide(const GameEvent& played);

  Desktop& desktop_;
  SeededRandom& random_;
  ProgramPath program_;
  GameKeeper keeper_;
  PerSeat<char> levels_{'N', 'N', 'N', 'N'};
  SettingsValues settings_;
  Preferences preferences_;
  ComputerPlayer computer_;
  std::optional<DifficultPlayer> difficult_;
  std::uint64_t gameSeed_ = 0;
  Game game_;
  GameController controller_;
  std::function<void()> quit_;
  TableDisplay display_;
  bool tearingDown_ = false;
  bool resuming_ = false;  // the save plays again: only the record hears it

  QWidget* table_ = nullptr;
  TableView* view_ = nullptr;
  TableInputs* inputs_ = nullptr;
  RecordKeeper* record_ = nullptr;
  frmConfig* frmConfig_ = nullptr;
  frmCartas* frmCartas_ = nullptr;
  frmPalo* frmPalo_ = nullptr;
};

}  // namespace vantrel
