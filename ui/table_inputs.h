#pragma once
// Where the table's inputs go: the clicks on its cards and buttons, the keys, the hidden
// gesture and the menu's items. Each becomes an input of the controller (a bid, a card,
// "continue", an undo) or opens a window of the table's; none pushes the game on by
// itself, the controller does that. Built once with the window; it builds the menu.
#include <QObject>

#include "platform/program_path.h"

class QAction;
class QKeyEvent;
class QMenu;

namespace vantrel {

class Desktop;
class GameController;
class TableView;
class frmMain;

class TableInputs final : public QObject {
  Q_OBJECT

 public:
  TableInputs(frmMain& window, TableView& view, GameController& controller, Desktop& desktop,
              ProgramPath program);

  // The game's own items take what the state allows: the hint on the human's turn, undo
  // while there is something to take back, the last trick once one is won.
  void updateGameMenu();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMenu();
  // The keyboard mode's keys on the table's controls; false leaves the key to them.
  bool routeKey(QObject* from, const QKeyEvent& key);

  // The table's controls.
  void cmdContinuar_Click();
  void cmdBazas_Click(int bid);
  void imgCarta_Click(int imageIndex);
  // The menu.
  void MnuNew_Click();
  void MnuCartas_Click();
  void MnuPuntos_Click();
  void MnuComor_Click();
  void MnuThanx_Click();
  void MnuZelvo_Click();
  // The items added below the game's own.
  void showHint();
  void undoLastMove();
  void showLastTrick();
  void showStatistics();
  void showPreferences();

  // A window of the flow or of the menu is open: the game's own items wait for it.
  bool busy() const;
  // Holds the controller while a window is open; `open` is handed what to do on closing.
  template <class Open>
  void openHeld(Open open);

  frmMain& window_;
  TableView& view_;
  GameController& controller_;
  Desktop& desktop_;
  ProgramPath program_;
  // Compared with, never dereferenced, in eventFilter: the table's controls send events
  // while they are destroyed, after the view.
  QObject* table_ = nullptr;
  QObject* focusBox_ = nullptr;
  QMenu* MnuGame_ = nullptr;
  QAction* hintItem_ = nullptr;
  QAction* undoItem_ = nullptr;
  QAction* lastTrickItem_ = nullptr;
};

}  // namespace vantrel
