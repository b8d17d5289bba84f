/*
 * Turns the table's clicks, keys, hidden mouse gesture and menu items into controller inputs or
 * opened windows. The constructor connects the view's click signals, filters events on the table,
 * the focus box and every button and card picture, then builds the menu. Windows open through
 * openHeld, which holds the controller while they are open and releases it when they close, unless
 * the window is tearing down. The added menu items check busy first, because their enabled state
 * is refreshed only when the menu opens.
 */
#include "ui/table_inputs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>

#include "platform/desktop.h"
#include "players/hint.h"
#include "ui/about_box.h"
#include "ui/control_look.h"
#include "ui/credits_window.h"
#include "ui/game_controller.h"
#include "ui/help_actions.h"
#include "ui/keyboard_focus.h"
#include "ui/last_trick.h"
#include "ui/played_cards.h"
#include "ui/preferences_dialog.h"
#include "ui/stats_window.h"
#include "ui/table_view.h"
#include "ui/table_window.h"
#include "ui/twips.h"

namespace vantrel {

namespace {

// The hidden gesture: Ctrl and the right button within this square at the client
// area's top-left corner, on the trump card's frame.
constexpr int kRevealCorner = 300;

// The caption is read as UTF-8 and the object name as Latin-1; an empty shortcut is left unset.
QAction* addItem(QMenu* menu, const char* caption, const char* name, QKeySequence shortcut = {}) {
  QAction* item = menu->addAction(QString::fromUtf8(caption));
  item->setObjectName(QString::fromLatin1(name));
  if (!shortcut.isEmpty()) item->setShortcut(shortcut);
  return item;
}

}  // namespace

TableInputs::TableInputs(frmMain& window, TableView& view, GameController& controller,
                         Desktop& desktop, ProgramPath program)
    : QObject(&window),
      window_(window),
      view_(view),
      controller_(controller),
      desktop_(desktop),
      program_(std::move(program)) {
  connect(&view_, &TableView::continueClicked, this, [this] { cmdContinuar_Click(); });
  connect(&view_, &TableView::bidClicked, this, [this](int bid) { cmdBazas_Click(bid); });
  connect(&view_, &TableView::cardClicked, this, [this](int image) { imgCarta_Click(image); });
  table_ = view_.table();
  focusBox_ = view_.focusBox();
  table_->installEventFilter(this);
  focusBox_->installEventFilter(this);
  view_.continueButton()->installEventFilter(this);
  // Bid buttons run from 0 through kMaxCardsPerPlayer inclusive, one for each possible bid.
  for (int bid = 0; bid <= kMaxCardsPerPlayer; ++bid)
    view_.bidButton(bid)->installEventFilter(this);
  for (int image = 0; image < kCardImages; ++image) {
    view_.cardPicture(image)->installEventFilter(this);
  }
  buildMenu();
}

void TableInputs::buildMenu() {
  MnuGame_ = window_.menuBar()->addMenu(QStringLiteral("Juego"));
  MnuGame_->setObjectName(QStringLiteral("MnuGame"));
  // This is connected before updateGameMenu's slot below, so the game hears of the opening first
  // and the items are then read from the state as it stands.
  connect(MnuGame_, &QMenu::aboutToShow, this, [this] { window_.game().gameMenuOpened(); });

  connect(addItem(MnuGame_, "Nuevo", "MnuNew", Qt::Key_F2), &QAction::triggered, this,
          [this] { MnuNew_Click(); });
  MnuGame_->addSeparator()->setObjectName(QStringLiteral("separa"));
  connect(addItem(MnuGame_, "Cartas jugadas", "MnuCartas"), &QAction::triggered, this,
          [this] { MnuCartas_Click(); });
  connect(addItem(MnuGame_, "Puntos", "MnuPuntos"), &QAction::triggered, this,
          [this] { MnuPuntos_Click(); });
  // Added below the game's own items; unused, they change nothing.
  MnuGame_->addSeparator()->setObjectName(QStringLiteral("separa2"));
  hintItem_ = addItem(MnuGame_, "Pista", "hintItem", Qt::Key_F3);
  connect(hintItem_, &QAction::triggered, this, [this] { showHint(); });
  undoItem_ = addItem(MnuGame_, "Deshacer", "undoItem", Qt::CTRL | Qt::Key_Z);
  connect(undoItem_, &QAction::triggered, this, [this] { undoLastMove(); });
  lastTrickItem_ = addItem(MnuGame_, "Última baza", "lastTrickItem");
  connect(lastTrickItem_, &QAction::triggered, this, [this] { showLastTrick(); });
  connect(addItem(MnuGame_, "Estadísticas", "statisticsItem"), &QAction::triggered, this,
          [this] { showStatistics(); });
  connect(addItem(MnuGame_, "Preferencias…", "preferencesItem"), &QAction::triggered, this,
          [this] { showPreferences(); });
  connect(MnuGame_, &QMenu::aboutToShow, this, [this] { updateGameMenu(); });
  // Set once now so the items are right before the menu is first opened.
  updateGameMenu();

  QMenu* help = window_.menuBar()->addMenu(QStringLiteral("Ayuda"));
  help->setObjectName(QStringLiteral("MnuHelpp"));
  connect(addItem(help, "Como jugar", "MnuComor", Qt::Key_F1), &QAction::triggered, this,
          [this] { MnuComor_Click(); });
  connect(addItem(help, "Agradecimientos", "MnuThanx"), &QAction::triggered, this,
          [this] { MnuThanx_Click(); });
  connect(addItem(help, "Acreca de...", "MnuZelvo"), &QAction::triggered, this,
          [this] { MnuZelvo_Click(); });
}

void TableInputs::updateGameMenu() {
  const GameState& s = window_.state();
  const bool humanTurn = controller_.isHumanSeat(s.seatToAct());
  // Hints exist only for bids and cards, not for naming trump.
  hintItem_->setEnabled(humanTurn && (s.phase == Phase::Bidding || s.phase == Phase::Playing));
  undoItem_->setEnabled(window_.game().canUndo(Seat::Human));
  lastTrickItem_->setEnabled(window_.game().lastTrick().winner.has_value());
}

template <class Open>
void TableInputs::openHeld(Open open) {
  controller_.hold();
  // Whatever window `open` shows calls this on closing. While the table window is being torn down,
  // the controller is not released.
  open([this] {
    if (!window_.tearingDown()) controller_.release();
  });
}

// ---- The table's controls ----

void TableInputs::cmdContinuar_Click() {
  // Continue moves on only between deals; the focus box is hidden first.
  if (window_.state().phase != Phase::WaitingForDeal) return;
  view_.hideFocusBox();
  controller_.advance();
}

void TableInputs::cmdBazas_Click(int bid) {
  controller_.bid(Seat::Human, bid);
}

void TableInputs::imgCarta_Click(int imageIndex) {
  const GameState& s = window_.state();
  if (s.phase != Phase::Playing || !controller_.isHumanSeat(s.trick.Turn)) return;
  const auto& hand = s.deal.Hands[Seat::Human];
  // Slots count from 1. The first unplayed slot whose card has the clicked picture is played, so a
  // picture matching slot 3 gives playCard(Human, 3). No match does nothing.
  for (int slot = 1; slot <= s.deal.CardsThisDeal; ++slot) {
    if (CardImageIndex(hand[slot]) != imageIndex || s.deal.Played[Seat::Human][slot]) continue;
    controller_.playCard(Seat::Human, slot);
    return;
  }
}

// ---- The menu ----

void TableInputs::MnuNew_Click() {
  // The flow stands still while the question and the dialog are open.
  controller_.hold();
  const auto setUp = [this] {
    view_.hidePrompts();
    // The controller stays held until the new-game dialog is done.
    window_.askForNewGame([this] { controller_.release(); });
  };
  // When no players are shown, the new-game dialog opens without the question.
  if (!window_.state().players.shown) {
    setUp();
    return;
  }
  desktop_.openQuestion(&window_, QStringLiteral("Comenzar otra partida?"), [this, setUp](bool ok) {
    // While tearing down, the controller is left held.
    if (window_.tearingDown()) return;
    if (ok) {
      setUp();
    } else {
      controller_.release();
    }
  });
}

void TableInputs::MnuCartas_Click() {
  // Played cards open beside the window without holding the controller.
  window_.playedCards().showBeside(window_);
}

void TableInputs::MnuPuntos_Click() {
  openHeld([this](auto closed) { window_.ShowScoreSheet(std::move(closed)); });
}

void TableInputs::MnuComor_Click() {
  // A page that cannot be written is reported in a box; the game waits for it.
  openHeld([this](auto closed) {
    // The help folder is made before the page is shown from it.
    makePlayerFolder(program_.helpFolder);
    ShowHowToPlay(desktop_, &window_, helpFolderOf(program_), program_.baseName, std::move(closed));
  });
}

void TableInputs::MnuThanx_Click() {
  openHeld(
      [this](auto closed) { CreditsWindow::openModal(desktop_, &window_, std::move(closed)); });
}

void TableInputs::MnuZelvo_Click() {
  openHeld([this](auto closed) { AboutBox::openModal(desktop_, &window_, std::move(closed)); });
}

bool TableInputs::busy() const {
  // Any active modal widget counts, not only the table's own.
  return controller_.held() || QApplication::activeModalWidget() != nullptr;
}

void TableInputs::showHint() {
  // Nothing happens unless the controller treats Seat::Human as a human seat.
  if (busy() || !controller_.isHumanSeat(Seat::Human)) return;
  const GameState& s = window_.state();
  std::optional<int> card;
  const std::uint64_t seed = window_.gameSeed();
  if (const std::optional<int> slot = hintBestCard(s, Seat::Human, seed)) {
    // The hint card is given as a picture index, the form the table marks it by, so the slot from
    // hintBestCard is looked up in the hand.
    card = CardImageIndex(s.deal.Hands[Seat::Human][*slot]);
  }
  window_.showHint(hintBestBid(s, Seat::Human, seed), card);
}

void TableInputs::undoLastMove() {
  if (busy() || !window_.game().canUndo(Seat::Human)) return;
  controller_.undo(Seat::Human);
  window_.redrawAfterUndo();
}

void TableInputs::showLastTrick() {
  if (busy() || !window_.game().lastTrick().winner) return;
  openHeld([this](auto closed) {
    auto* box = LastTrickWindow::openFor(window_.game().lastTrick(), window_.state().players.names,
                                         &window_);
    // The controller is released when the box finishes, however it was closed.
    connect(box, &QDialog::finished, this, std::move(closed));
  });
}

void TableInputs::showStatistics() {
  if (busy()) return;
  openHeld([this](auto closed) {
    auto* box = StatsWindow::openFor(program_, &window_);
    connect(box, &QDialog::finished, this, std::move(closed));
  });
}

// ---- Keys and the hidden gesture ----

bool TableInputs::routeKey(QObject* from, const QKeyEvent& key) {
  // The keypad flag is masked so keypad digits and Enter count as unmodified.
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  // Shift+Tab arrives as Backtab with Shift held, so it is handled before the modifier check.
  if (key.key() == Qt::Key_Backtab) {
    view_.keyboard().focusNextGroup(from, false);
    return true;
  }
  if (modifiers != Qt::NoModifier) return false;  // F3, Ctrl+Z and the menus are shortcuts
  switch (key.key()) {
    case Qt::Key_Tab:
      view_.keyboard().focusNextGroup(from, true);
      return true;
    case Qt::Key_Left:
      view_.keyboard().moveAlongRow(from, -1);
      return true;
    case Qt::Key_Right:
      view_.keyboard().moveAlongRow(from, 1);
      return true;
    case Qt::Key_Home:
      // A step of kMaxCardsPerPlayer covers the full span of any row, including the bid row's
      // kMaxCardsPerPlayer+1 buttons.
      view_.keyboard().moveAlongRow(from, -kMaxCardsPerPlayer);
      return true;
    case Qt::Key_End:
      view_.keyboard().moveAlongRow(from, kMaxCardsPerPlayer);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // A button takes Enter as a click; a card plays itself.
      if (auto* button = qobject_cast<QPushButton*>(from)) {
        if (button->isEnabled()) button->click();
        // A disabled button still swallows the key; a card picture gets it back and handles it
        // itself.
        return true;
      }
      return false;
    default:
      break;
  }
  if (key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9) {
    // Digit keys jump to the bid button of that number; for example, 3 focuses bid 3.
    view_.keyboard().focusBid(key.key() - Qt::Key_0);
    return true;
  }
  return false;
}

bool TableInputs::eventFilter(QObject* watched, QEvent* event) {
  // Keys are routed only in keyboard mode, and only on the continue button, the bid buttons and
  // the card pictures.
  if (event->type() == QEvent::KeyPress && view_.keyboardMode() &&
      (watched == view_.continueButton() || view_.isBidButton(watched) ||
       view_.isCardPicture(watched))) {
    if (routeKey(watched, *static_cast<QKeyEvent*>(event))) return true;
  }
  if (watched == focusBox_ && event->type() == QEvent::KeyPress) {
    return true;  // txtFoco_KeyPress: the focus box swallows every key typed into it
  }
  if (watched == focusBox_ && event->type() == QEvent::ShortcutOverride) {
    // A text box claims Ctrl+Z and the like for itself; the menu's shortcuts come first.
    event->ignore();
    // Ignoring the override and filtering it out lets the shortcut reach the menu.
    return true;
  }
  if (watched == table_ && event->type() == QEvent::MouseButtonPress) {
    // Form_MouseDown: the reveal gesture.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    // The corner is kRevealCorner twips turned into pixels at the table's scale.
    const int corner = look::scaleOf(view_.table()).px(kRevealCorner);
    if (mouse->button() == Qt::RightButton && (mouse->modifiers() & Qt::ControlModifier) &&
        at.x() >= 0 && at.y() >= 0 && at.x() < corner && at.y() < corner) {
      window_.game().revealGesture();
      // The view switches only if the state now reveals hands.
      if (window_.state().table.RevealHands) view_.showRevealMode();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void TableInputs::showPreferences() {
  if (busy()) return;
  openHeld([this](auto closed) {
    PreferencesDialog::openFor(
        window_.preferences(), &window_,
        [this, closed = std::move(closed)](std::optional<Preferences> chosen) {
          // A cancelled dialog gives no preferences; closed() runs either way, releasing the hold.
          if (chosen && !window_.tearingDown()) window_.setPreferences(*chosen);
          closed();
        });
  });
}

}  // namespace vantrel
