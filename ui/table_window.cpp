#include "ui/table_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

#include "engine/scoring.h"
#include "settings/preferences.h"
#include "ui/announcements.h"
#include "ui/card_access.h"
#include "ui/card_art.h"
#include "ui/config_dialog.h"
#include "ui/control_look.h"
#include "ui/played_cards.h"
#include "ui/record_keeper.h"
#include "ui/score_sheet.h"
#include "ui/seat_search.h"
#include "ui/table_inputs.h"
#include "ui/table_layout.h"
#include "ui/table_view.h"
#include "ui/trump_chooser.h"
#include "ui/twips.h"

namespace vantrel {

frmMain::frmMain(Desktop& desktop, SeededRandom& random, ProgramPath program,
                 std::chrono::milliseconds trickPause, QWidget* parent)
    : QMainWindow(parent),
      desktop_(desktop),
      random_(random),
      program_(std::move(program)),
      keeper_(program_),
      game_(random, this),
      controller_(game_, {nullptr, &computer_, &computer_, &computer_}, trickPause, this),
      quit_([] { QCoreApplication::exit(0); }) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Vantrel 2.2"));
  setWindowIcon(CardArt::programIcon());
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  look::setDesignedFont(this, look::plainFont());
  game_.enableUndo();

  table_ = new QWidget(this);
  table_->setObjectName(QStringLiteral("table"));
  look::setFixedTwips(table_, kClientWidth, kClientHeight);
  setCentralWidget(table_);

  view_ = new TableView(table_);
  inputs_ = new TableInputs(*this, *view_, controller_, desktop_, program_);
  record_ = new RecordKeeper(program_, this);
  connect(&controller_, &GameController::inputApplied, this, [this] { afterInput(); });
  connect(&controller_, &GameController::thinking, this, [this](std::optional<Seat> seat) {
    display_.thinkingSeat = seat;
    view_->markThinking(seat);
  });
  connect(&controller_, &GameController::glideMoved, this, [this](double progress) {
    if (!display_.glide) return;
    display_.glide->progress = progress;
    // Painted in this step, as a card played is: the next step of the glide may be due
    // before a deferred paint would come.
    const QRect moved = view_->moveGlide(*display_.glide);
    if (table_->isVisible()) table_->repaint(moved);
  });
  connect(&controller_, &GameController::glideEnded, this, [this] {
    display_.glide.reset();
    redraw();
  });
  // The window takes its size from the table and the menu bar and keeps it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  Form_Load();
  // The size and the pace apply at once when chosen, and from the start.
  connect(this, &frmMain::preferencesChanged, this, [this] { applyPreferences(); });
  applyPreferences();
  centreOnScreen();
  installGameAccessibility();
  QAccessible::installActivationObserver(this);
  connect(this, &frmMain::preferencesChanged, this, [this] { updateKeyboardMode(); });
  updateKeyboardMode();
  resumeSavedGame();
}

// The windows still open would report their closing to a table that is going: they go
// first, while the table is whole, and what they report is not acted on.
frmMain::~frmMain() {
  tearingDown_ = true;
  QAccessible::removeActivationObserver(this);
  controller_.stop();
  qDeleteAll(findChildren<QDialog*>(Qt::FindDirectChildrenOnly));
}

void frmMain::Form_Load() {
  // The continue button is centred on the table cloth by the outer window's height, less
  // a lift. The title bar belongs to the window manager and is unknown until the window is
  // shown, so the window's own height, menu bar included, stands for it.
  view_->placeContinueButton(kClientHeight + twips(menuBar()->sizeHint().height()));
  settings_ = LoadSettings(program_);
  preferences_ = LoadPreferences(program_);
}

void frmMain::setPreferences(const Preferences& preferences) {
  SavePreferences(program_, preferences);
  if (preferences == preferences_) return;
  preferences_ = preferences;
  emit preferencesChanged(preferences_);
}

void frmMain::accessibilityActiveChanged(bool) {
  updateKeyboardMode();
}

void frmMain::updateKeyboardMode() {
  const bool on = preferences_.keyboard || QAccessible::isActive();
  if (on == view_->keyboardMode()) return;
  view_->setKeyboardMode(on);
  if (state().players.shown) redraw();
}

void frmMain::centreOnScreen() {
  adjustSize();
  const QSize screen = desktop_.screenSizeTwips();
  move((px(screen.width()) - width()) / 2, (px(screen.height()) - height()) / 2);
}

frmConfig& frmMain::setupDialog() {
  if (!frmConfig_) frmConfig_ = new frmConfig(desktop_, this);
  return *frmConfig_;
}

frmCartas& frmMain::playedCards() {
  if (!frmCartas_) frmCartas_ = new frmCartas(this);
  return *frmCartas_;
}

frmPalo& frmMain::trumpChooser() {
  if (!frmPalo_) frmPalo_ = new frmPalo(this);
  return *frmPalo_;
}

void frmMain::PlaceFocusBox(QWidget* control) {
  view_->PlaceFocusBox(control);
}

// ---- A new game ----

void frmMain::beginGame(const GameSetup& setup) {
  record_->gameLeft();
  display_.refusedCard = false;
  const bool dificil = preferences_.level == OpponentLevel::Dificil;
  for (const Seat seat : kAllSeats) {
    levels_[seat] = seat != Seat::Human && dificil ? 'D' : 'N';
  }
  gameSeed_ = searchSeedAt(random_);
  seatComputers(preferences_.level);
  // The save that was there goes with the old game: the new one is written over it.
  keeper_.begin(setup, levels_, game_, random_);
  display_.refusal = Legality::Legal;
  controller_.beginGame(setup);
}

// Kept after the human's every input and each deal's start, and whenever the game comes to
// rest; a computer's answer followed at once by another step waits for the next write (a
// write takes a few milliseconds, and the computers answer the same again after a kill).
// A game that has ended leaves no save, and it goes before the record is written: a kill
// between the two then loses the game's record rather than counting it twice.
void frmMain::afterInput() {
  if (state().phase == Phase::GameOver) {
    keeper_.end();
  } else {
    const std::vector<Game::LoggedInput>& inputs = game_.inputLog();
    const bool computersAnswer = !inputs.empty() &&
                                 inputs.back().kind != Game::LoggedInput::Kind::Advance &&
                                 !controller_.isHumanSeat(inputs.back().seat);
    if (!computersAnswer || !controller_.movesOnAtOnce()) keeper_.keep(game_);
  }
  record_->save();
}

// The game plays again silently up to where it stood; the record keeper hears it, so the
// deals already scored count once, when the game ends. Then the table is drawn from the
// state, the window that was open opens again, and the step that was due is taken.
void frmMain::resumeSavedGame() {
  resuming_ = true;
  const bool resumed = keeper_.resume(game_, random_);
  resuming_ = false;
  if (!resumed) {
    if (state().phase != Phase::NoGame) game_.abandon();
    return;
  }
  levels_ = keeper_.levels();
  // The searches draw from where the game's random source stood at its start, as they did.
  if (const std::optional<SeededRandom> start = SeededRandom::at(keeper_.startPosition())) {
    gameSeed_ = searchSeedAt(*start);
  }
  seatComputers(levels_[Seat::Left] == 'D' ? OpponentLevel::Dificil : OpponentLevel::Normal);
  const GameState& s = state();
  view_->showNames(s);
  if (s.phase != Phase::WaitingForDeal) view_->layBacks(s);
  markPlayedCards();
  const std::vector<Game::LoggedInput>& inputs = game_.inputLog();
  const bool auctionJustWon = !inputs.empty() &&
                              inputs.back().kind == Game::LoggedInput::Kind::NameTrump &&
                              !controller_.isHumanSeat(inputs.back().seat);
  if (s.phase == Phase::NamingTrump && controller_.isHumanSeat(s.deal.auctionWinner)) {
    askHumanForTrump();
  } else if (auctionJustWon) {
    GameEvent named;
    named.kind = GameEventKind::TrumpNamed;
    named.seat = inputs.back().seat;
    named.card.suit = inputs.back().suit;
    showAuctionWinner(named);
  }
  redraw();
  controller_.carryOn();
}

// The level chosen in the preferences takes its seats here, at a game's start.
void frmMain::seatComputers(OpponentLevel level) {
  SeatPlayer* computer = &computer_;
  if (level == OpponentLevel::Dificil) computer = &difficult_.emplace(gameSeed_);
  controller_.setPlayers({nullptr, computer, computer, computer});
}

void frmMain::askForNewGame(std::function<void()> done) {
  setupDialog().ask(settings_, [this, done = std::move(done)](std::optional<NewGame> chosen) {
    if (tearingDown_) return;
    if (chosen) {
      settings_ = chosen->settings;
      SaveSettings(program_, settings_);
      beginGame(chosen->setup);
    }
    done();
  });
}

// ---- The game's events ----

void frmMain::onGameEvent(const GameEvent& event) {
  record_->onGameEvent(event, state());
  if (resuming_) return;
  // Every input tells at least one event: the hint's mark goes with the next of them.
  display_.hintBid.reset();
  display_.hintCard.reset();
  switch (event.kind) {
    case GameEventKind::GameBegun:
      view_->showNames(state());
      break;
    case GameEventKind::Dealt:
      playedCards().reset();
      view_->layBacks(state());
      break;
    case GameEventKind::TrumpRequested:
      if (controller_.isHumanSeat(event.seat)) askHumanForTrump();
      break;
    case GameEventKind::TrumpNamed:
      if (!controller_.isHumanSeat(event.seat)) showAuctionWinner(event);
      break;
    case GameEventKind::CardRequested:
      display_.refusedCard = false;
      display_.refusal = Legality::Legal;
      break;
    case GameEventKind::CardPlayed:
      display_.refusedCard = false;
      display_.refusal = Legality::Legal;
      playedCards().mark(CardImageIndex(event.card));
      startGlide(event);
      break;
    case GameEventKind::CardRefused:
      display_.refusedCard = true;
      display_.refusal = legalityOf(state(), *event.seat, event.value);
      break;
    case GameEventKind::GameOver:
      view_->announce(announcementOf(event, state()));
      showRanking();
      return;
    default:
      break;
  }
  redraw();
  // The auction's message box says what the winner named.
  if (event.kind != GameEventKind::TrumpNamed) view_->announce(announcementOf(event, state()));
  // The card just played, or the trick's winner, is seen at once, before the next step.
  if (event.kind == GameEventKind::CardPlayed || event.kind == GameEventKind::TrickWon) {
    if (table_->isVisible()) table_->repaint();
  }
}

void frmMain::redraw() {
  // A gliding card lands before the human is asked.
  display_.humanToAct =
      controller_.isHumanSeat(state().seatToAct()) && !controller_.moving() && !display_.glide;
  display_.paced = controller_.pace() > 0;
  view_->render(state(), display_);
  inputs_->updateGameMenu();
}

void frmMain::showHint(std::optional<int> bid, std::optional<int> cardImage) {
  display_.hintBid = bid;
  display_.hintCard = cardImage;
  redraw();
}

void frmMain::redrawAfterUndo() {
  display_.hintBid.reset();
  display_.hintCard.reset();
  display_.refusedCard = false;
  display_.refusal = Legality::Legal;
  markPlayedCards();
  redraw();
}

// At a pace, a computer's card sets out from its player's side; the controller moves it.
void frmMain::startGlide(const GameEvent& played) {
  if (controller_.pace() == 0 || controller_.isHumanSeat(played.seat)) return;
  const DealState& deal = state().deal;
  const Seat seat = *played.seat;
  display_.glide = Glide{CardImageIndex(played.card),
                         glideStart(seat, played.value, deal.CardsThisDeal, deal.handsRevealed),
                         trickPlace(seat), 0.0};
}

void frmMain::setPace(int pace) {
  if (pace == controller_.pace()) return;
  controller_.setPace(pace);
  redraw();
}

// The size and the pace; the defaults change nothing.
void frmMain::applyPreferences() {
  setPace(preferences_.pace);
  const TableSize size = preferences_.tableSize;
  setTablePercent(size == TableSize::Fit ? percentThatFits()
                                         : kTablePercents.at(static_cast<std::size_t>(size)));
}

// ---- The table's size ----

int frmMain::tablePercent() const {
  return look::scaleOf(this).percent;
}

int frmMain::percentThatFits() const {
  const QScreen* shownOn = screen();
  if (shownOn == nullptr) return kTablePercents.front();
  const int percent = tablePercent();
  const QSize designed = size() * 100 / percent;
  // Before the window is first shown its frame is unknown; a title bar's worth is left.
  const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(0, 32);
  return fittingPercent(shownOn->availableGeometry().size(), designed, frame);
}

void frmMain::setTablePercent(int percent) {
  if (percent == tablePercent()) return;
  const Scale scale{percent};
  const QPoint centre = frameGeometry().center();
  look::rescale(this, scale);
  // The menus are windows of their own; they take the menu bar's size.
  for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
    if (!menu->property(look::kPointsProperty).isValid()) {
      menu->setProperty(look::kPointsProperty, menu->font().pointSizeF());
    }
    look::rescale(menu, scale);
  }
  view_->rescaled(state(), display_);
  adjustSize();
  // About the same place as before, but whole on the screen.
  if (const QScreen* shownOn = screen()) {
    const QRect room = shownOn->availableGeometry();
    const QSize outer = frameGeometry().size();
    QPoint at = centre - QPoint(outer.width() / 2, outer.height() / 2);
    at.setX(
        std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width())));
    at.setY(
        std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height())));
    move(at);
  }
  for (QDialog* open : findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
    if (open->isVisible()) look::followOwner(open);
  }
}

// The played-cards grid from the state, as after an undo.
void frmMain::markPlayedCards() {
  const GameState& s = state();
  frmCartas& grid = playedCards();
  grid.reset();
  for (const Seat seat : kAllSeats) {
    for (int slot = 1; slot <= s.deal.CardsThisDeal; ++slot) {
      if (s.deal.Played[seat][slot]) grid.mark(CardImageIndex(s.deal.Hands[seat][slot]));
    }
  }
}

// ---- Windows the game opens ----

void frmMain::openMessage(const std::string& text, Desktop::Icon icon,
                          std::function<void()> closed) {
  // The game ends its lines with a carriage return, as the message boxes it was written
  // for did; Qt breaks lines at "\n".
  QString shown = look::text(text);
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  desktop_.openMessage(this, shown, icon, std::move(closed));
}

void frmMain::askHumanForTrump() {
  trumpChooser().ask([this](Suit suit) {
    if (!tearingDown_) controller_.nameTrump(Seat::Human, suit);
  });
}

// A computer won the auction: its choice is read before the table shows play.
void frmMain::showAuctionWinner(const GameEvent& event) {
  controller_.hold();
  display_.auctionBoxOpen = true;
  openMessage(state().players.names[*event.seat] + " dice que pinta a " +
                  std::string(suitName(event.card.suit)) + ".",
              Desktop::Icon::Information, [this] {
                if (tearingDown_) return;
                display_.auctionBoxOpen = false;
                redraw();
                controller_.release();
              });
}

// The ranking, then the score sheet; the deal's facts stay on the panel until the
// ranking is read.
void frmMain::showRanking() {
  controller_.hold();
  display_.rankingOpen = true;
  redraw();
  openMessage(rankingText(state().players.names, state().players.scores), Desktop::Icon::None,
              [this] {
                if (tearingDown_) return;
                display_.rankingOpen = false;
                redraw();
                ShowScoreSheet([this] { controller_.release(); });
              });
}

void frmMain::ShowScoreSheet(std::function<void()> closed) {
  const GameState& s = state();
  if (!hasScores(s.game)) {
    openMessage("Aún no hay puntuación.", Desktop::Icon::Information, std::move(closed));
    return;
  }
  ScoreSheetData shown;
  shown.lines = scoreSheetLines(s.game.ScoreLines);
  const TotalsRange range = totalsRange(s.game);
  shown.mintMaximo = range.highest;
  shown.mintMinimo = range.lowest;
  shown.mbolFinito = gameFinished(s);
  for (const Seat seat : kAllSeats) shown.names[seat] = look::text(s.players.names[seat]);
  shown.history = ScoreHistory{s.game.schedule.mintManos, s.game.pointsByDeal};
  auto* sheet = new frmPuntos(std::move(shown), this);
  sheet->setAttribute(Qt::WA_DeleteOnClose);
  connect(sheet, &QDialog::finished, this, [closed = std::move(closed)] {
    if (closed) closed();
  });
  sheet->open();
}

// A message box the table opens is as large as the table; it is polished before it is
// first laid out.
bool frmMain::event(QEvent* event) {
  if (event->type() == QEvent::ChildPolished && tablePercent() != 100) {
    auto* box = qobject_cast<QMessageBox*>(static_cast<QChildEvent*>(event)->child());
    if (box != nullptr && !box->property(look::kPointsProperty).isValid()) {
      box->setProperty(look::kPointsProperty, box->font().pointSizeF());
      look::rescale(box, look::scaleOf(this));
    }
  }
  return QMainWindow::event(event);
}

// ---- Closing ----

void frmMain::closeEvent(QCloseEvent* event) {
  // The program ends at once: nothing of the game may run on. The game waits in its save
  // and counts when it ends; only a game that is not kept adds its deals now.
  controller_.abandon();
  if (!keeper_.keeps()) record_->gameLeft();
  event->accept();
  quit_();
}

}  // namespace vantrel
