#include "ui/table_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "engine/scoring.h"
#include "engine/trick_rules.h"
#include "platform/desktop.h"
#include "players/hint.h"
#include "ui/about_box.h"
#include "ui/card_art.h"
#include "ui/card_faces.h"
#include "ui/card_names.h"
#include "ui/config_dialog.h"
#include "ui/control_look.h"
#include "ui/credits_window.h"
#include "ui/help_actions.h"
#include "ui/last_trick.h"
#include "ui/played_cards.h"
#include "ui/score_sheet.h"
#include "ui/stats_window.h"
#include "ui/table_layout.h"
#include "ui/trump_chooser.h"

namespace vantrel {

// A card face on the table: a picture that reports a left click. Other buttons pass
// the press on to the table, where the reveal gesture is looked for.
class CardPicture final : public QLabel {
 public:
  CardPicture(QWidget* parent, std::function<void()> onClick)
      : QLabel(parent), onClick_(std::move(onClick)) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) {
      event->accept();
    } else {
      event->ignore();
    }
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
      event->accept();
      onClick_();
    } else {
      event->ignore();
    }
  }

 private:
  std::function<void()> onClick_;
};

// The outline "Pista" draws over a card of the hand. A child of the card, it is covered by
// the cards lying over it just as the card is; the row and the name above stay as they are.
class HintFrame final : public QWidget {
 public:
  explicit HintFrame(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("hintFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    constexpr int kWidth = 3;
    painter.setPen(QPen(look::kYellow, kWidth));
    painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
  }
};

namespace {

constexpr int kBidButtonTop = 3480;
constexpr int kContinueWidth = 3615;
constexpr int kContinueHeight = 555;
constexpr int kContinueLift = 360;
// The hidden gesture: Ctrl and the right button within this square at the client
// area's top-left corner, on the trump card's frame.
constexpr int kRevealCorner = 300;
// The line on the empty cloth, centred on it.
constexpr int kInicioWidth = 4500;
constexpr int kInicioHeight = 300;

// The panel's names are seen only up to the score and bid columns, which lie over them.
constexpr int kPanelNameVisibleWidth = 8880 - 8040;

// Panel rows from the top: the human, then the others in playing order after the human.
constexpr std::array<int, kSeats> kScoreRowTop{360, 1440, 1080, 720};     // by index
constexpr std::array<int, kSeats> kTricksRowTop{2400, 3480, 3120, 2760};  // by index

struct NameLabel {
  int left;
  int top;
  Qt::Alignment align;
  const char* caption;
};
constexpr std::array<NameLabel, kSeats> kNameLabels{{
    {2985, 4200, Qt::AlignRight, "Jugador"},
    {120, 1920, Qt::AlignLeft, "Enemigo1"},
    {2985, 120, Qt::AlignRight, "Enemigo2"},
    {6480, 1920, Qt::AlignHCenter, "Enemigo3"},
}};

std::size_t index(int seat) {
  return static_cast<std::size_t>(seat - 1);
}

// The facts of the deal (cards, type, mano) stand on the panel while it is played.
bool dealUnderWay(Phase phase) {
  switch (phase) {
    case Phase::Bidding:
    case Phase::NamingTrump:
    case Phase::Playing:
    case Phase::TrickComplete:
    case Phase::DealScored:
      return true;
    default:
      return false;
  }
}

// The picture of the trump: the As of a suit that is named rather than turned up.
Card trumpPicture(const DealState& deal) {
  const bool named = deal.DealTypeThisDeal == DealType::Oros ||
                     (deal.DealTypeThisDeal == DealType::Subastada && deal.TrumpSuit != Suit::None);
  return named ? Card{deal.TrumpSuit, kAsStrength} : deal.TurnedUpCard;
}

QLabel* boldLabel(QWidget* parent, const QString& name, int left, int top, int width, int height,
                  Qt::Alignment align) {
  QLabel* label = look::makeLabel(parent, name, left, top, width, height, align);
  label->setFont(look::boldFont());
  return label;
}

// A label sized to its text.
QLabel* captionLabel(QWidget* parent, const QString& name, int left, int top, const QString& text) {
  QLabel* label = look::makeLabel(parent, name, left, top, 0, 0);
  label->setText(text);
  label->adjustSize();
  return label;
}

// The panel's separator lines, one pixel of window text.
void separator(QWidget* parent, const QString& name, int left, int top, int right) {
  auto* line = new QWidget(parent);
  line->setObjectName(name);
  line->setGeometry(px(left), px(top), px(right) - px(left) + 1, 1);
  look::setColours(line, parent->palette().color(QPalette::WindowText), std::nullopt);
}

}  // namespace

frmMain::frmMain(Desktop& desktop, RandomSource& random, ProgramPath program,
                 std::chrono::milliseconds trickPause, QWidget* parent)
    : QMainWindow(parent),
      desktop_(desktop),
      program_(std::move(program)),
      game_(random, this),
      controller_(game_, {nullptr, nullptr, &computer_, &computer_, &computer_}, trickPause, this),
      quit_([] { QCoreApplication::exit(0); }) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Vantrel 2.2"));
  setWindowIcon(CardArt::programIcon());
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFont(look::plainFont());
  game_.enableUndo();

  table_ = new QWidget(this);
  table_->setObjectName(QStringLiteral("table"));
  table_->setFixedSize(pxSize(kClientWidth, kClientHeight));
  table_->installEventFilter(this);
  setCentralWidget(table_);

  buildTable();
  buildPanel();
  buildMenu();
  // The window takes its size from the table and the menu bar and keeps it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  Form_Load();
  centreOnScreen();
}

// The windows still open would report their closing to a table that is going: they go
// first, while the table is whole, and what they report is not acted on.
frmMain::~frmMain() {
  tearingDown_ = true;
  controller_.stop();
  qDeleteAll(findChildren<QDialog*>(Qt::FindDirectChildrenOnly));
}

void frmMain::buildTable() {
  lblTapete_ = look::makeLabel(table_, QStringLiteral("lblTapete"), 0, 0, 7935, 6075);
  look::setColours(lblTapete_, look::kTableGreen, QColor(Qt::black));
  look::setSingleBorder(lblTapete_);

  lblTriunfo_ = look::makeLabel(table_, QStringLiteral("lblTriunfo"), 120, 120, 1335, 1695);
  look::setColours(lblTriunfo_, QColor(Qt::black), QColor(Qt::black));
  look::setSingleBorder(lblTriunfo_);

  imgTriunfo_ =
      look::makeLabel(table_, QStringLiteral("imgTriunfo"), 240, 240, kCardWidth, kCardHeight);

  for (int i = 0; i < kSeats; ++i) {
    const NameLabel& n = kNameLabels[static_cast<std::size_t>(i)];
    QLabel* label = boldLabel(table_, QStringLiteral("lblJugador%1").arg(i), n.left, n.top, 1335,
                              255, n.align | Qt::AlignTop);
    label->setText(QString::fromUtf8(n.caption));
    look::setColours(label, look::kTableGreen, std::nullopt);
    label->hide();
    lblJugador_[static_cast<std::size_t>(i)] = label;
  }

  auto* pictures = new LazyPictures(table_);
  for (int i = 0; i < kCardImages; ++i) {
    auto* card = new CardPicture(table_, [this, i] { imgCarta_Click(i); });
    card->setObjectName(QStringLiteral("imgCarta%1").arg(i));
    pictures->add(card, [i](qreal dpr) { return CardArt::face(i, dpr); });
    look::placeTwips(card, 0, 0, kCardWidth, kCardHeight);
    card->hide();
    imgCarta_[static_cast<std::size_t>(i)] = card;
  }

  hintFrame_ = new HintFrame(table_);

  QLabel* back =
      look::makeLabel(table_, QStringLiteral("imgTrasera0"), 360, 4440, kCardWidth, kCardHeight);
  pictures->add(back, &CardArt::back);
  back->setAccessibleName(kFaceDownName);
  back->hide();
  imgTrasera_.push_back(back);

  lblInicio_ =
      look::makeLabel(table_, QStringLiteral("lblInicio"), (7935 - kInicioWidth) / 2,
                      (6075 - kInicioHeight) / 2, kInicioWidth, kInicioHeight, Qt::AlignCenter);
  look::setColours(lblInicio_, look::kTableGreen, look::kLightGreen);
  lblInicio_->setText(QStringLiteral("Juego → Nuevo (F2) para empezar"));

  lblMensaje_ = boldLabel(table_, QStringLiteral("lblMensaje"), 2520, 3960, 3015, 255,
                          Qt::AlignHCenter | Qt::AlignTop);
  look::setColours(lblMensaje_, look::kTableGreen, look::kCyan);
  lblMensaje_->hide();

  for (int i = 0; i <= kMaxCardsPerPlayer; ++i) {
    auto* button = new QPushButton(QString::number(i), table_);
    button->setObjectName(QStringLiteral("cmdBazas%1").arg(i));
    look::placeTwips(button, 2160 + 360 * i, kBidButtonTop, kBidButtonWidth, kBidButtonWidth);
    button->setAutoDefault(false);
    button->setAccessibleName(QStringLiteral("Apostar %1").arg(i));
    button->hide();
    connect(button, &QPushButton::clicked, this, [this, i] { cmdBazas_Click(i); });
    cmdBazas_[static_cast<std::size_t>(i)] = button;
  }
  bidButtonPalette_ = cmdBazas_[0]->palette();

  cmdContinuar_ = new QPushButton(table_);
  cmdContinuar_->setObjectName(QStringLiteral("cmdContinuar"));
  cmdContinuar_->setAutoDefault(false);
  look::placeTwips(cmdContinuar_, 0, 0, kContinueWidth, kContinueHeight);
  cmdContinuar_->hide();
  connect(cmdContinuar_, &QPushButton::clicked, this, [this] { cmdContinuar_Click(); });

  txtFoco_ = new QLineEdit(table_);
  txtFoco_->setObjectName(QStringLiteral("txtFoco"));
  txtFoco_->setMaxLength(1);
  look::placeTwips(txtFoco_, 6480, 540, 315, 285);
  txtFoco_->installEventFilter(this);
  txtFoco_->hide();
}

void frmMain::buildPanel() {
  const auto centred = Qt::AlignHCenter | Qt::AlignTop;
  boldLabel(table_, QStringLiteral("lblTexto0"), 8040, 60, 1455, 195, centred)
      ->setText(QStringLiteral("PUNTUACIÓN"));
  for (int i = 0; i < kSeats; ++i) {
    const int top = kScoreRowTop[static_cast<std::size_t>(i)];
    QLabel* name = boldLabel(table_, QStringLiteral("lblNombre%1").arg(i), 8040, top, 1125, 255,
                             Qt::AlignLeft | Qt::AlignTop);
    look::setColours(name, std::nullopt, QColor(Qt::black));
    name->hide();
    lblNombre_[static_cast<std::size_t>(i)] = name;

    QLabel* points =
        boldLabel(table_, QStringLiteral("lblPuntos%1").arg(i), 8880, top, 615, 255, centred);
    look::setColours(points, look::kLightGreen, QColor(Qt::black));
    look::setSingleBorder(points);
    lblPuntos_[static_cast<std::size_t>(i)] = points;
  }
  separator(table_, QStringLiteral("Line10"), 8040, 1860, 9480);

  boldLabel(table_, QStringLiteral("lblTexto1"), 8040, 2040, 1455, 255, centred)
      ->setText(QStringLiteral("BAZAS"));
  for (int i = 0; i < kSeats; ++i) {
    const int top = kTricksRowTop[static_cast<std::size_t>(i)];
    QLabel* name = boldLabel(table_, QStringLiteral("lblNombre2%1").arg(i), 8040, top, 855, 255,
                             Qt::AlignLeft | Qt::AlignTop);
    name->hide();
    lblNombre2_[static_cast<std::size_t>(i)] = name;

    QLabel* bid =
        boldLabel(table_, QStringLiteral("lblPedidas%1").arg(i), 8880, top, 255, 255, centred);
    look::setColours(bid, std::nullopt, QColor(Qt::black));
    lblPedidas_[static_cast<std::size_t>(i)] = bid;

    QLabel* won =
        boldLabel(table_, QStringLiteral("lblHechas%1").arg(i), 9240, top, 255, 255, centred);
    look::setColours(won, std::nullopt, look::kBlue);
    lblHechas_[static_cast<std::size_t>(i)] = won;
  }
  separator(table_, QStringLiteral("Line11"), 8040, 3840, 9480);

  const auto infoBox = [this](const QString& name, int top, int width) {
    QLabel* box = look::makeLabel(table_, name, 8040, top, width, 255, Qt::AlignCenter);
    look::setColours(box, look::kLightGrey, QColor(Qt::black));
    look::setSingleBorder(box);
    return box;
  };
  captionLabel(table_, QStringLiteral("lblTexto2"), 8040, 4020,
               QStringLiteral("Cartas repartidas:"));
  lblCartas_ = infoBox(QStringLiteral("lblCartas"), 4260, 495);
  captionLabel(table_, QStringLiteral("lblTexto3"), 8040, 4620, QStringLiteral("Tipo de mano:"));
  lblTipo_ = infoBox(QStringLiteral("lblTipo"), 4860, 1095);
  captionLabel(table_, QStringLiteral("lblTexto4"), 8040, 5220, QStringLiteral("Es mano:"));
  lblMano_ = infoBox(QStringLiteral("lblMano"), 5460, 1455);
}

void frmMain::buildMenu() {
  MnuGame_ = menuBar()->addMenu(QStringLiteral("Juego"));
  MnuGame_->setObjectName(QStringLiteral("MnuGame"));
  connect(MnuGame_, &QMenu::aboutToShow, this, [this] { game_.gameMenuOpened(); });

  QAction* nuevo = MnuGame_->addAction(QStringLiteral("Nuevo"));
  nuevo->setObjectName(QStringLiteral("MnuNew"));
  nuevo->setShortcut(QKeySequence(Qt::Key_F2));
  connect(nuevo, &QAction::triggered, this, [this] { MnuNew_Click(); });
  MnuGame_->addSeparator()->setObjectName(QStringLiteral("separa"));
  QAction* cartas = MnuGame_->addAction(QStringLiteral("Cartas jugadas"));
  cartas->setObjectName(QStringLiteral("MnuCartas"));
  connect(cartas, &QAction::triggered, this, [this] { MnuCartas_Click(); });
  QAction* puntos = MnuGame_->addAction(QStringLiteral("Puntos"));
  puntos->setObjectName(QStringLiteral("MnuPuntos"));
  connect(puntos, &QAction::triggered, this, [this] { MnuPuntos_Click(); });
  // Added below the game's own items; unused, they change nothing.
  MnuGame_->addSeparator()->setObjectName(QStringLiteral("separa2"));
  MnuPista_ = MnuGame_->addAction(QStringLiteral("Pista"));
  MnuPista_->setObjectName(QStringLiteral("MnuPista"));
  MnuPista_->setShortcut(QKeySequence(Qt::Key_F3));
  connect(MnuPista_, &QAction::triggered, this, [this] { MnuPista_Click(); });
  MnuDeshacer_ = MnuGame_->addAction(QStringLiteral("Deshacer"));
  MnuDeshacer_->setObjectName(QStringLiteral("MnuDeshacer"));
  MnuDeshacer_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  connect(MnuDeshacer_, &QAction::triggered, this, [this] { MnuDeshacer_Click(); });
  MnuUltima_ = MnuGame_->addAction(QStringLiteral("Última baza"));
  MnuUltima_->setObjectName(QStringLiteral("MnuUltima"));
  connect(MnuUltima_, &QAction::triggered, this, [this] { MnuUltima_Click(); });
  QAction* estadisticas = MnuGame_->addAction(QStringLiteral("Estadísticas"));
  estadisticas->setObjectName(QStringLiteral("MnuEstadisticas"));
  connect(estadisticas, &QAction::triggered, this, [this] { MnuEstadisticas_Click(); });
  connect(MnuGame_, &QMenu::aboutToShow, this, [this] { updateGameMenu(); });
  updateGameMenu();

  QMenu* help = menuBar()->addMenu(QStringLiteral("Ayuda"));
  help->setObjectName(QStringLiteral("MnuHelpp"));
  QAction* comoJugar = help->addAction(QStringLiteral("Como jugar"));
  comoJugar->setObjectName(QStringLiteral("MnuComor"));
  comoJugar->setShortcut(QKeySequence(Qt::Key_F1));
  connect(comoJugar, &QAction::triggered, this, [this] { MnuComor_Click(); });
  QAction* thanks = help->addAction(QStringLiteral("Agradecimientos"));
  thanks->setObjectName(QStringLiteral("MnuThanx"));
  connect(thanks, &QAction::triggered, this, [this] { MnuThanx_Click(); });
  QAction* about = help->addAction(QStringLiteral("Acreca de..."));
  about->setObjectName(QStringLiteral("MnuZelvo"));
  connect(about, &QAction::triggered, this, [this] { MnuZelvo_Click(); });
}

void frmMain::Form_Load() {
  for (int i = 0; i < kSeats; ++i) {
    lblPedidas_[static_cast<std::size_t>(i)]->clear();
    lblHechas_[static_cast<std::size_t>(i)]->clear();
  }
  setTrickWinner(std::nullopt);

  // Centred on the table cloth by the outer window's height, less a lift. The title bar
  // belongs to the window manager and is unknown until the window is shown, so the
  // window's own height, menu bar included, stands for it.
  const int outerHeight = kClientHeight + twips(menuBar()->sizeHint().height());
  const int left = (kTableWidth - kContinueWidth) / 2;
  const int top = (outerHeight - kContinueHeight) / 2 - kContinueLift;
  look::placeTwips(cmdContinuar_, left, top, kContinueWidth, kContinueHeight);
  cmdContinuar_->hide();

  settings_ = LoadSettings(program_);
}

void frmMain::centreOnScreen() {
  adjustSize();
  const QSize screen = desktop_.screenSizeTwips();
  move((px(screen.width()) - width()) / 2, (px(screen.height()) - height()) / 2);
}

frmConfig& frmMain::setupDialog() {
  if (!frmConfig_) {
    frmConfig_ = new frmConfig(
        desktop_, settings_, [this](const SettingsValues& v) { SaveSettings(program_, v); }, this);
  }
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
  txtFoco_->setGeometry(control->x(), control->y(), 1, 1);
  txtFoco_->show();
  txtFoco_->raise();
  txtFoco_->setFocus();
}

void frmMain::keepButtonsOnTop() {
  // Buttons and the focus box are windows of their own on the original desktop and so
  // always lie above the pictures, however often a card is brought to the front.
  for (QPushButton* button : cmdBazas_) {
    if (button->isVisible()) button->raise();
  }
  if (cmdContinuar_->isVisible()) cmdContinuar_->raise();
  if (txtFoco_->isVisible()) txtFoco_->raise();
}

// ---- The game's events ----

void frmMain::onGameEvent(const GameEvent& event) {
  // Every input tells at least one event: the hint's mark goes with the next of them.
  clearHint();
  switch (event.kind) {
    case GameEventKind::GameBegun:
      removeCardBacks();
      setPlayerNames();
      break;
    case GameEventKind::Dealt:
      playedCards().reset();
      dealBacks();
      break;
    case GameEventKind::TrumpRequested:
      if (controller_.isHumanSeat(event.seat)) askHumanForTrump();
      break;
    case GameEventKind::TrumpNamed:
      if (!controller_.isHumanSeat(event.seat)) {
        // The winner's choice is read before play goes on.
        controller_.hold();
        auctionBoxOpen_ = true;
        openMessage(state().players.names[event.seat] + " dice que pinta a " +
                        std::string(suitName(event.card.suit)) + ".",
                    Desktop::Icon::Information, [this] {
                      if (tearingDown_) return;
                      auctionBoxOpen_ = false;
                      drawTrump();
                      controller_.release();
                    });
      }
      break;
    case GameEventKind::CardRequested:
    case GameEventKind::CardPlayed:
      refused_ = false;
      if (event.kind == GameEventKind::CardPlayed) playedCards().mark(CardImageIndex(event.card));
      break;
    case GameEventKind::CardRefused:
      refused_ = true;
      break;
    case GameEventKind::DealScored: {
      removeCardBacks();
      ++tally_.rondas;
      if (state().deal.Bids[kHumanSeat] == state().deal.TricksWon[kHumanSeat]) ++tally_.exactas;
      break;
    }
    case GameEventKind::GameOver: {
      // The record is read afresh and written as the ranking appears.
      const auto& scores = state().players.scores;
      const int best = *std::max_element(scores.begin() + 1, scores.end());
      const FinalResult result{scores[kHumanSeat] == best, scores[kHumanSeat]};
      AddGameToRecord(program_, tally_, result);
      tally_ = {};
      controller_.hold();
      rankingOpen_ = true;
      redraw();
      openMessage(rankingText(state().players.names, state().players.scores), Desktop::Icon::None,
                  [this] {
                    if (tearingDown_) return;
                    rankingOpen_ = false;
                    redraw();
                    ShowScoreSheet([this] { controller_.release(); });
                  });
      return;
    }
    default:
      break;
  }
  redraw();
  // The card just played, or the trick's winner, is seen at once, before the next step.
  if (event.kind == GameEventKind::CardPlayed || event.kind == GameEventKind::TrickWon) {
    if (table_->isVisible()) table_->repaint();
  }
}

// ---- Drawing from the state ----

void frmMain::redraw() {
  drawPanel();
  drawCards();
  drawTrump();
  drawPrompts();
  drawAccessibleNames();
  updateGameMenu();
}

// What a screen reader announces of the panel: each figure with its meaning.
void frmMain::drawAccessibleNames() {
  const auto named = [](QLabel* label, const QString& meaning) {
    label->setAccessibleName(
        label->text().isEmpty() ? QString() : meaning + QStringLiteral(": ") + label->text());
  };
  for (int seat = 1; seat <= kSeats; ++seat) {
    const auto i = index(seat);
    const QString name = lblJugador_[i]->text();
    named(lblPuntos_[i], QStringLiteral("Puntos de ") + name);
    named(lblPedidas_[i], QStringLiteral("Bazas pedidas por ") + name);
    named(lblHechas_[i], QStringLiteral("Bazas hechas por ") + name);
  }
  named(lblCartas_, QStringLiteral("Cartas repartidas"));
  named(lblTipo_, QStringLiteral("Tipo de mano"));
  named(lblMano_, QStringLiteral("Es mano"));
}

void frmMain::setPlayerNames() {
  for (int seat = 1; seat <= kSeats; ++seat) {
    const QString caption = look::text(state().players.names[static_cast<std::size_t>(seat)]);
    const auto show = [&caption](QLabel* label, int visiblePixels) {
      label->setText(caption);
      label->setFont(look::fittedFont(look::boldFont(), caption, visiblePixels));
    };
    show(lblJugador_[index(seat)], lblJugador_[index(seat)]->width());
    show(lblNombre_[index(seat)], px(kPanelNameVisibleWidth));
    show(lblNombre2_[index(seat)], px(kPanelNameVisibleWidth));
  }
}

void frmMain::drawPanel() {
  const GameState& s = state();
  const bool dealt = s.deal.CardsThisDeal > 0;
  for (int seat = 1; seat <= kSeats; ++seat) {
    const auto i = index(seat);
    if (s.players.shown) {
      lblJugador_[i]->show();
      lblNombre_[i]->show();
      lblNombre2_[i]->show();
      lblPuntos_[i]->setText(QString::number(s.players.scores[static_cast<std::size_t>(seat)]));
    }
    const int bid = s.deal.Bids[static_cast<std::size_t>(seat)];
    lblPedidas_[i]->setText(dealt && bid >= 0 ? QString::number(bid) : QString());
    lblHechas_[i]->setText(dealt && s.deal.TricksShown
                               ? QString::number(s.deal.TricksWon[static_cast<std::size_t>(seat)])
                               : QString());
  }
  setTrickWinner(s.trick.Highlighted);
  if (dealUnderWay(s.phase) || (s.phase == Phase::GameOver && rankingOpen_)) {
    lblCartas_->setText(QString::number(s.deal.CardsThisDeal));
    lblTipo_->setText(look::text(std::string(dealTypeWord(s.deal.DealTypeThisDeal))));
    lblMano_->setText(look::text(s.players.names[static_cast<std::size_t>(s.game.Mano)]));
  } else {
    lblCartas_->clear();
    lblTipo_->clear();
    lblMano_->clear();
  }
}

void frmMain::drawCards() {
  const GameState& s = state();
  const DealState& deal = s.deal;
  const int m = deal.CardsThisDeal;
  if (m == 0) return;  // nothing dealt in this run yet
  for (QLabel* card : imgCarta_) card->hide();
  hintFrame_->hide();
  // A face off the table announces nothing: it would read out a computer's hand.
  const auto place = [this](const Card& card, Twips at, bool seen = true) {
    const int image = CardImageIndex(card);
    QLabel* picture = imgCarta_[static_cast<std::size_t>(image)];
    const bool hinted = hintCard_ == image;
    picture->move(px(at.left), px(at.top));
    if (hinted) {
      hintFrame_->setParent(picture);
      hintFrame_->setGeometry(picture->rect());
      hintFrame_->show();
    }
    picture->setAccessibleName(seen ? cardName(card) : QString());
    picture->setAccessibleDescription(hinted ? QStringLiteral("Pista") : QString());
    picture->show();
    picture->raise();
  };
  // The hands in slot order, later slots in front; a computer's faces wait off the table.
  for (int seat = 1; seat <= kSeats; ++seat) {
    const bool faceUp = seat == kHumanSeat || deal.HandsRevealed;
    for (int slot = 1; slot <= m; ++slot) {
      if (deal.Played[static_cast<std::size_t>(seat)][static_cast<std::size_t>(slot)]) continue;
      place(deal.Hands[static_cast<std::size_t>(seat)][static_cast<std::size_t>(slot)],
            faceUp ? handFacePosition(seat, slot, m, deal.HandsRevealed) : kOffTable, faceUp);
    }
  }
  // The trick in order of play, over the hands.
  for (int position = 1; position <= kSeats; ++position) {
    const Card& card = s.trick.TrickCards[static_cast<std::size_t>(position)];
    if (card.suit == Suit::None) continue;
    place(card, trickPlace(seatAtPosition(s.trick.TrickLeader, position)));
  }
  // The backs: those of seat s are s - 2 times m + 1 to s - 1 times m.
  for (std::size_t i = 1; i < imgTrasera_.size(); ++i) {
    const int seat = 2 + static_cast<int>(i - 1) / m;
    const int back = static_cast<int>(i - 1) % m + 1;
    if (seat <= kSeats) {
      imgTrasera_[i]->setVisible(
          deal.BackShown[static_cast<std::size_t>(seat)][static_cast<std::size_t>(back)]);
    }
  }
  keepButtonsOnTop();
}

void frmMain::drawTrump() {
  const GameState& s = state();
  if (s.deal.CardsThisDeal == 0) return;  // no picture before the first deal
  const Card picture = trumpPicture(s.deal);
  if (picture.suit != Suit::None) {
    imgTriunfo_->setPixmap(CardArt::face(CardImageIndex(picture), devicePixelRatioF()));
  }
  const bool shown = s.deal.TrumpShown || (s.phase == Phase::GameOver && rankingOpen_);
  imgTriunfo_->setVisible(shown && !auctionBoxOpen_);
  // A hidden trump stays unnamed.
  imgTriunfo_->setAccessibleName(shown && !auctionBoxOpen_ && picture.suit != Suit::None
                                     ? QStringLiteral("Triunfo: ") + cardName(picture)
                                     : QString());
}

void frmMain::drawPrompts() {
  const GameState& s = state();
  const bool humanTurn = controller_.isHumanSeat(s.seatToAct());
  if (s.phase == Phase::Bidding && humanTurn) {
    const LegalBids bids = legalBids(s);
    showBidButtons(bids.count, bidButtonsLeft(bids.count), bids.forbidden);
    for (int k = 0; k <= kMaxCardsPerPlayer; ++k) {
      QPushButton* button = cmdBazas_[static_cast<std::size_t>(k)];
      const bool hinted = hintBid_ == k;
      QPalette palette = bidButtonPalette_;
      if (hinted) palette.setColor(QPalette::Button, look::kYellow);
      button->setPalette(palette);
      QFont font = button->font();
      font.setBold(hinted);
      button->setFont(font);
      button->setAccessibleDescription(hinted ? QStringLiteral("Pista") : QString());
    }
    showMessageLine(QStringLiteral("Te toca apostar"));
  } else {
    hideBidButtons();
    if (s.phase == Phase::Playing && humanTurn) {
      showMessageLine(refused_ ? QStringLiteral("No es una carta válida.")
                               : QStringLiteral("Echa una carta"));
    } else {
      lblMensaje_->hide();
    }
  }
  lblInicio_->setVisible(s.phase == Phase::NoGame || (s.phase == Phase::GameOver && !rankingOpen_));
  if (s.phase == Phase::WaitingForDeal) {
    cmdContinuar_->setText(look::text(nextDealCaption(s)));
    if (!cmdContinuar_->isVisible()) {
      cmdContinuar_->show();
      cmdContinuar_->raise();
      PlaceFocusBox(cmdContinuar_);
    }
  } else {
    cmdContinuar_->hide();
    if (!(s.phase == Phase::Bidding && humanTurn)) txtFoco_->hide();
  }
}

void frmMain::showMessageLine(const QString& text) {
  lblMensaje_->setText(text);
  lblMensaje_->show();
  lblMensaje_->raise();
  keepButtonsOnTop();
}

void frmMain::showBidButtons(int count, int firstLeft, std::optional<int> disabled) {
  const bool wasShown = cmdBazas_[0]->isVisible();
  for (int k = 0; k <= kMaxCardsPerPlayer; ++k) {
    QPushButton* button = cmdBazas_[static_cast<std::size_t>(k)];
    if (k >= count) {
      button->hide();
      continue;
    }
    look::placeTwips(button, firstLeft + kBidButtonWidth * k, kBidButtonTop, kBidButtonWidth,
                     kBidButtonWidth);
    button->setEnabled(disabled != k);
    button->show();
    button->raise();
  }
  if (count > 0 && !wasShown) PlaceFocusBox(cmdBazas_[0]);
}

void frmMain::hideBidButtons() {
  for (QPushButton* button : cmdBazas_) button->hide();
}

void frmMain::setTrickWinner(std::optional<int> seat) {
  const QColor buttonText = palette().color(QPalette::ButtonText);
  for (int s = 1; s <= kSeats; ++s) {
    look::setColours(lblNombre2_[index(s)], std::nullopt, seat == s ? look::kRed : buttonText);
  }
}

// The backs of a new deal: seats 2, 3 and 4 in turn, each in slot order, in front.
void frmMain::dealBacks() {
  removeCardBacks();
  const DealState& deal = state().deal;
  const int m = deal.CardsThisDeal;
  for (int seat = 2; seat <= kSeats; ++seat) {
    for (int slot = 1; slot <= m; ++slot) {
      const Twips at = cardBackPosition(seat, slot, m, deal.HandsRevealed);
      auto* back = new QLabel(table_);
      back->setObjectName(QStringLiteral("imgTrasera%1").arg(imgTrasera_.size()));
      back->setPixmap(CardArt::back(devicePixelRatioF()));
      back->setAccessibleName(kFaceDownName);
      back->setGeometry(QRect(pxPoint(at.left, at.top), imgTrasera_.front()->size()));
      back->raise();
      imgTrasera_.push_back(back);
    }
  }
}

void frmMain::removeCardBacks() {
  while (imgTrasera_.size() > 1) {
    delete imgTrasera_.back();
    imgTrasera_.pop_back();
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
    if (tearingDown_) return;
    if (game_.nameTrump(kHumanSeat, suit) == InputResult::Applied) controller_.proceed();
  });
}

void frmMain::ShowScoreSheet(std::function<void()> closed) {
  const GameState& s = state();
  if (!hasScores(s.game)) {
    openMessage("Aún no hay puntuación.", Desktop::Icon::Information, std::move(closed));
    return;
  }
  ScoreSheetData data;
  data.lines = scoreSheetLines(s.game.ScoreLines);
  const TotalsRange range = totalsRange(s.game);
  data.mintMaximo = range.highest;
  data.mintMinimo = range.lowest;
  data.mbolFinito = gameFinished(s);
  for (std::size_t i = 0; i < kSeats; ++i) data.names[i] = lblJugador_[i]->text();
  data.history = ScoreHistory{s.game.schedule.mintManos, s.game.DealPoints};
  auto* sheet = new frmPuntos(std::move(data), this);
  sheet->setAttribute(Qt::WA_DeleteOnClose);
  connect(sheet, &QDialog::finished, this, [closed = std::move(closed)] {
    if (closed) closed();
  });
  sheet->open();
}

// ---- Inputs ----

void frmMain::beginGame(const GameSetup& setup) {
  // Whatever the old game had pending goes with it.
  controller_.stop();
  recordAbandonedDeals();
  refused_ = false;
  game_.beginGame(setup);
  controller_.proceed();
}

void frmMain::cmdContinuar_Click() {
  if (state().phase != Phase::WaitingForDeal) return;
  txtFoco_->hide();
  if (game_.advance() == InputResult::Applied) controller_.proceed();
}

void frmMain::cmdBazas_Click(int k) {
  if (game_.bid(kHumanSeat, k) == InputResult::Applied) controller_.proceed();
}

void frmMain::imgCarta_Click(int imageIndex) {
  const GameState& s = state();
  if (s.phase != Phase::Playing || !controller_.isHumanSeat(s.trick.Turn)) return;
  for (int slot = 1; slot <= s.deal.CardsThisDeal; ++slot) {
    const auto i = static_cast<std::size_t>(slot);
    if (s.deal.HumanCardImage[i] != imageIndex || s.deal.Played[kHumanSeat][i]) continue;
    if (game_.playCard(kHumanSeat, slot) == InputResult::Applied) controller_.proceed();
    return;
  }
}

// ---- Menu ----

void frmMain::MnuNew_Click() {
  // The flow stands still while the question and the dialog are open.
  controller_.hold();
  const auto setUp = [this] {
    hideBidButtons();
    txtFoco_->hide();
    lblMensaje_->hide();
    setupDialog().ask([this](const GameSetup& setup) {
      if (tearingDown_) return;
      beginGame(setup);
      controller_.release();
    });
  };
  if (!state().players.shown) {
    setUp();
    return;
  }
  desktop_.openQuestion(this, QStringLiteral("Comenzar otra partida?"), [this, setUp](bool ok) {
    if (tearingDown_) return;
    if (ok) {
      setUp();
    } else {
      controller_.release();
    }
  });
}

void frmMain::MnuPuntos_Click() {
  controller_.hold();
  ShowScoreSheet([this] { controller_.release(); });
}

void frmMain::MnuCartas_Click() {
  playedCards().showBeside(*this);
}

void frmMain::MnuComor_Click() {
  // A page that cannot be written is reported in a box; the game waits for it.
  controller_.hold();
  makePlayerFolder(program_.helpFolder);
  ShowHowToPlay(desktop_, this, helpFolderOf(program_), program_.baseName,
                [this] { controller_.release(); });
}

void frmMain::MnuThanx_Click() {
  controller_.hold();
  CreditsWindow::openModal(desktop_, this, [this] { controller_.release(); });
}

void frmMain::MnuZelvo_Click() {
  controller_.hold();
  AboutBox::openModal(desktop_, this, [this] { controller_.release(); });
}

void frmMain::updateGameMenu() {
  const GameState& s = state();
  const bool humanTurn = controller_.isHumanSeat(s.seatToAct());
  MnuPista_->setEnabled(humanTurn && (s.phase == Phase::Bidding || s.phase == Phase::Playing));
  MnuDeshacer_->setEnabled(game_.canUndo(kHumanSeat));
  MnuUltima_->setEnabled(game_.lastTrick().winner != 0);
}

void frmMain::clearHint() {
  hintBid_.reset();
  hintCard_.reset();
}

// A window of the flow or of the menu is open: the game's own items wait for it.
bool frmMain::busy() const {
  return controller_.held() || QApplication::activeModalWidget() != nullptr;
}

void frmMain::MnuPista_Click() {
  if (busy()) return;
  const GameState& s = state();
  if (!controller_.isHumanSeat(kHumanSeat)) return;
  hintBid_ = hintBid(s, kHumanSeat);
  hintCard_.reset();
  if (const std::optional<int> slot = hintCard(s, kHumanSeat)) {
    hintCard_ = s.deal.HumanCardImage[static_cast<std::size_t>(*slot)];
  }
  redraw();
}

void frmMain::MnuDeshacer_Click() {
  if (busy() || !game_.canUndo(kHumanSeat)) return;
  // The pending steps and the trick pause belong to the state being taken back.
  controller_.stop();
  game_.undo(kHumanSeat);
  clearHint();
  refused_ = false;
  markPlayedCards();
  redraw();
  controller_.proceed();
}

// The played-cards grid from the state, as after an undo.
void frmMain::markPlayedCards() {
  const GameState& s = state();
  frmCartas& grid = playedCards();
  grid.reset();
  for (int seat = 1; seat <= kSeats; ++seat) {
    for (int slot = 1; slot <= s.deal.CardsThisDeal; ++slot) {
      const auto i = static_cast<std::size_t>(slot);
      if (s.deal.Played[static_cast<std::size_t>(seat)][i]) {
        grid.mark(CardImageIndex(s.deal.Hands[static_cast<std::size_t>(seat)][i]));
      }
    }
  }
}

void frmMain::MnuUltima_Click() {
  if (busy() || game_.lastTrick().winner == 0) return;
  controller_.hold();
  auto* window = LastTrickWindow::openFor(game_.lastTrick(), state().players.names, this);
  connect(window, &QDialog::finished, this, [this] {
    if (!tearingDown_) controller_.release();
  });
}

void frmMain::MnuEstadisticas_Click() {
  if (busy()) return;
  controller_.hold();
  auto* window = StatsWindow::openFor(program_, this);
  connect(window, &QDialog::finished, this, [this] {
    if (!tearingDown_) controller_.release();
  });
}

void frmMain::recordAbandonedDeals() {
  if (tally_.empty()) return;
  AddGameToRecord(program_, tally_, std::nullopt);
  tally_ = {};
}

// ---- Window events ----

void frmMain::closeEvent(QCloseEvent* event) {
  // The program ends at once: nothing of the game may run on, nothing of it is saved but
  // the deals it added to the human's record.
  controller_.stop();
  game_.abandon();
  recordAbandonedDeals();
  event->accept();
  quit_();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtFoco_ && event->type() == QEvent::KeyPress) {
    return true;  // the focus box swallows every key typed into it
  }
  if (watched == txtFoco_ && event->type() == QEvent::ShortcutOverride) {
    // A text box claims Ctrl+Z and the like for itself; the menu's shortcuts come first.
    event->ignore();
    return true;
  }
  if (watched == table_ && event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    if (mouse->button() == Qt::RightButton && (mouse->modifiers() & Qt::ControlModifier) &&
        at.x() >= 0 && at.y() >= 0 && at.x() < px(kRevealCorner) && at.y() < px(kRevealCorner)) {
      game_.revealGesture();
      if (state().table.RevealHands)
        look::setColours(lblTriunfo_, look::kBrightGreen, std::nullopt);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace vantrel
