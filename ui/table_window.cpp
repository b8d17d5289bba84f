#include "ui/table_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>

#include "engine/hand.h"
#include "engine/scoring.h"
#include "platform/desktop.h"
#include "ui/about_box.h"
#include "ui/card_art.h"
#include "ui/card_faces.h"
#include "ui/config_dialog.h"
#include "ui/control_look.h"
#include "ui/credits_window.h"
#include "ui/help_actions.h"
#include "ui/played_cards.h"
#include "ui/score_sheet.h"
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

namespace {

constexpr int kBidButtonTop = 3480;
constexpr int kContinueWidth = 3615;
constexpr int kContinueHeight = 555;
constexpr int kContinueLift = 360;
// The hidden gesture: Ctrl and the right button within this square at the client
// area's top-left corner, on the trump card's frame.
constexpr int kRevealCorner = 300;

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

bool validSeat(int seat) {
  return seat >= 1 && seat <= kSeats;
}

Desktop::Icon desktopIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::None:
      return Desktop::Icon::None;
    case MessageIcon::Information:
      return Desktop::Icon::Information;
    case MessageIcon::Warning:
      return Desktop::Icon::Warning;
    case MessageIcon::Question:
      return Desktop::Icon::Question;
  }
  return Desktop::Icon::None;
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

frmMain::frmMain(Desktop& desktop, RandomSource& random, Pause& pause, ProgramPath program,
                 QWidget* parent)
    : QMainWindow(parent),
      desktop_(desktop),
      program_(std::move(program)),
      game_(*this, random, pause, {nullptr, nullptr, &computer_, &computer_, &computer_}),
      quit_([] { QCoreApplication::exit(0); }) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Vantrel 2.2"));
  setWindowIcon(CardArt::programIcon());
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFont(look::plainFont());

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

frmMain::~frmMain() = default;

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
    auto* card = new CardPicture(table_, [this, i] { game_.CardClicked(i); });
    card->setObjectName(QStringLiteral("imgCarta%1").arg(i));
    pictures->add(card, [i](qreal dpr) { return CardArt::face(i, dpr); });
    look::placeTwips(card, 0, 0, kCardWidth, kCardHeight);
    card->hide();
    imgCarta_[static_cast<std::size_t>(i)] = card;
  }

  QLabel* back =
      look::makeLabel(table_, QStringLiteral("imgTrasera0"), 360, 4440, kCardWidth, kCardHeight);
  pictures->add(back, &CardArt::back);
  back->hide();
  imgTrasera_.push_back(back);

  lblMensaje_ = boldLabel(table_, QStringLiteral("lblMensaje"), 2520, 3960, 3015, 255,
                          Qt::AlignHCenter | Qt::AlignTop);
  look::setColours(lblMensaje_, look::kTableGreen, look::kCyan);
  lblMensaje_->hide();

  for (int i = 0; i <= kMaxCardsPerPlayer; ++i) {
    auto* button = new QPushButton(QString::number(i), table_);
    button->setObjectName(QStringLiteral("cmdBazas%1").arg(i));
    look::placeTwips(button, 2160 + 360 * i, kBidButtonTop, kBidButtonWidth, kBidButtonWidth);
    button->setAutoDefault(false);
    button->hide();
    connect(button, &QPushButton::clicked, this, [this, i] { game_.HumanBid(i); });
    cmdBazas_[static_cast<std::size_t>(i)] = button;
  }

  cmdContinuar_ = new QPushButton(table_);
  cmdContinuar_->setObjectName(QStringLiteral("cmdContinuar"));
  cmdContinuar_->setAutoDefault(false);
  look::placeTwips(cmdContinuar_, 0, 0, kContinueWidth, kContinueHeight);
  cmdContinuar_->hide();
  connect(cmdContinuar_, &QPushButton::clicked, this, [this] { game_.StartDeal(); });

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
  connect(MnuGame_, &QMenu::aboutToShow, this, [this] { game_.GameMenuOpened(); });

  QAction* nuevo = MnuGame_->addAction(QStringLiteral("Nuevo"));
  nuevo->setObjectName(QStringLiteral("MnuNew"));
  nuevo->setShortcut(QKeySequence(Qt::Key_F2));
  connect(nuevo, &QAction::triggered, this, [this] { game_.NewGame(); });
  MnuGame_->addSeparator()->setObjectName(QStringLiteral("separa"));
  QAction* cartas = MnuGame_->addAction(QStringLiteral("Cartas jugadas"));
  cartas->setObjectName(QStringLiteral("MnuCartas"));
  connect(cartas, &QAction::triggered, this, [this] { MnuCartas_Click(); });
  QAction* puntos = MnuGame_->addAction(QStringLiteral("Puntos"));
  puntos->setObjectName(QStringLiteral("MnuPuntos"));
  connect(puntos, &QAction::triggered, this, [this] { game_.ShowScoreSheet(); });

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
  GameState& state = game_.state();
  state.game.mstrCamino = program_.folder;

  for (int i = 0; i < kSeats; ++i) {
    lblPedidas_[static_cast<std::size_t>(i)]->clear();
    lblHechas_[static_cast<std::size_t>(i)]->clear();
  }
  setTrickWinner(std::nullopt);

  // The random source was seeded once by whoever made it; the table never reseeds it.
  state.table.RevealHands = false;
  state.game.mbolVerPuntos = false;
  state.table.RevealArmed = true;

  // Centred on the table cloth by the outer window's height, less a lift. The title bar
  // belongs to the window manager and is unknown until the window is shown, so the
  // window's own height, menu bar included, stands for it.
  const int outerHeight = kClientHeight + twips(menuBar()->sizeHint().height());
  const int left = (kTableWidth - kContinueWidth) / 2;
  const int top = (outerHeight - kContinueHeight) / 2 - kContinueLift;
  look::placeTwips(cmdContinuar_, left, top, kContinueWidth, kContinueHeight);
  cmdContinuar_->hide();

  settings_ = LoadSettings(program_);
  state.game.mintPartida = settings_.mintPartida;
  state.game.gstrOpciones = settings_.gstrOpciones;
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

// ---- TableView: players and the panel ----

void frmMain::setPlayerName(int seat, const std::string& name) {
  if (!validSeat(seat)) return;
  const QString caption = look::text(name);
  const auto show = [&caption](QLabel* label, int visiblePixels) {
    label->setText(caption);
    label->setFont(look::fittedFont(look::boldFont(), caption, visiblePixels));
  };
  show(lblJugador_[index(seat)], lblJugador_[index(seat)]->width());
  show(lblNombre_[index(seat)], px(kPanelNameVisibleWidth));
  show(lblNombre2_[index(seat)], px(kPanelNameVisibleWidth));
}

void frmMain::showPlayers() {
  for (std::size_t i = 0; i < kSeats; ++i) {
    lblJugador_[i]->show();
    lblNombre_[i]->show();
    lblNombre2_[i]->show();
  }
}

void frmMain::setScore(int seat, int score) {
  if (validSeat(seat)) lblPuntos_[index(seat)]->setText(QString::number(score));
}

void frmMain::setBid(int seat, std::optional<int> bid) {
  if (!validSeat(seat)) return;
  lblPedidas_[index(seat)]->setText(bid ? QString::number(*bid) : QString());
}

// The trick's winner and count are painted at once: the trick pause that follows lets no
// event through, and the player should see who took the trick while it lasts.
void frmMain::setTricks(int seat, std::optional<int> tricks) {
  if (!validSeat(seat)) return;
  QLabel* label = lblHechas_[index(seat)];
  label->setText(tricks ? QString::number(*tricks) : QString());
  if (label->isVisible()) label->repaint();
}

void frmMain::setTrickWinner(std::optional<int> seat) {
  const QColor buttonText = palette().color(QPalette::ButtonText);
  for (int s = 1; s <= kSeats; ++s) {
    QLabel* label = lblNombre2_[index(s)];
    look::setColours(label, std::nullopt, seat == s ? look::kRed : buttonText);
    if (label->isVisible()) label->repaint();
  }
}

void frmMain::setDealInfo(const std::string& cards, const std::string& type,
                          const std::string& mano) {
  lblCartas_->setText(look::text(cards));
  lblTipo_->setText(look::text(type));
  lblMano_->setText(look::text(mano));
}

// ---- TableView: cards ----

void frmMain::placeCard(int imageIndex, Twips at) {
  if (imageIndex < 0 || imageIndex >= kCardImages) return;
  QLabel* card = imgCarta_[static_cast<std::size_t>(imageIndex)];
  card->move(px(at.left), px(at.top));
  card->show();
  card->raise();
  keepButtonsOnTop();
}

void frmMain::hideCard(int imageIndex) {
  if (imageIndex >= 0 && imageIndex < kCardImages) {
    imgCarta_[static_cast<std::size_t>(imageIndex)]->hide();
  }
}

void frmMain::hideAllCards() {
  for (QLabel* card : imgCarta_) card->hide();
}

void frmMain::addCardBack(Twips at, bool visible) {
  auto* back = new QLabel(table_);
  back->setObjectName(QStringLiteral("imgTrasera%1").arg(imgTrasera_.size()));
  back->setPixmap(CardArt::back(devicePixelRatioF()));
  back->setGeometry(QRect(pxPoint(at.left, at.top), imgTrasera_.front()->size()));
  back->raise();
  back->setVisible(visible);
  imgTrasera_.push_back(back);
  keepButtonsOnTop();
}

void frmMain::hideCardBack(int index) {
  if (index >= 1 && static_cast<std::size_t>(index) < imgTrasera_.size()) {
    imgTrasera_[static_cast<std::size_t>(index)]->hide();
  }
}

void frmMain::removeCardBacks() {
  while (imgTrasera_.size() > 1) {
    delete imgTrasera_.back();
    imgTrasera_.pop_back();
  }
}

void frmMain::setTrumpPicture(int imageIndex) {
  if (imageIndex >= 0 && imageIndex < kCardImages) {
    imgTriunfo_->setPixmap(CardArt::face(imageIndex, devicePixelRatioF()));
  }
}

void frmMain::setTrumpVisible(bool visible) {
  imgTriunfo_->setVisible(visible);
}

void frmMain::showRevealSign() {
  look::setColours(lblTriunfo_, look::kBrightGreen, std::nullopt);
}

// ---- TableView: prompts and buttons ----

void frmMain::showMessage(const std::string& text) {
  lblMensaje_->setText(look::text(text));
  lblMensaje_->show();
  lblMensaje_->raise();
  keepButtonsOnTop();
}

void frmMain::hideMessage() {
  lblMensaje_->hide();
}

void frmMain::showBidButtons(int count, int firstLeft, std::optional<int> disabled) {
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
  if (count > 0) PlaceFocusBox(cmdBazas_[0]);
}

void frmMain::hideBidButtons() {
  for (QPushButton* button : cmdBazas_) button->hide();
}

void frmMain::setContinueCaption(const std::string& caption) {
  cmdContinuar_->setText(look::text(caption));
}

void frmMain::showContinue() {
  cmdContinuar_->show();
  cmdContinuar_->raise();
  PlaceFocusBox(cmdContinuar_);
}

void frmMain::hideContinue() {
  cmdContinuar_->hide();
}

void frmMain::hideFocusBox() {
  txtFoco_->hide();
}

// ---- TableView: the played-cards grid ----

void frmMain::resetPlayedGrid() {
  playedCards().reset();
}

void frmMain::markPlayed(int imageIndex) {
  playedCards().mark(imageIndex);
}

// ---- TableView: modal questions ----

bool frmMain::confirmNewGame() {
  return desktop_.messageBox(this, QStringLiteral("Comenzar otra partida?"),
                             Desktop::Buttons::OkCancel, Desktop::Icon::Question);
}

GameSetup frmMain::runSetupDialog() {
  return setupDialog().run();
}

Suit frmMain::askTrumpSuit() {
  return trumpChooser().choose();
}

void frmMain::message(const std::string& text, MessageIcon icon) {
  // The engine ends its lines with a carriage return, as the message boxes it was
  // written for did; Qt breaks lines at "\n".
  QString shown = look::text(text);
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  desktop_.messageBox(this, shown, Desktop::Buttons::Ok, desktopIcon(icon));
}

void frmMain::showScoreSheet(const GameState& state) {
  ScoreSheetData data;
  data.lines = scoreSheetLines(state.game.ScoreLines);
  data.mintMaximo = state.game.mintMaximo;
  data.mintMinimo = state.game.mintMinimo;
  data.mbolFinito = state.game.mbolFinito;
  for (std::size_t i = 0; i < kSeats; ++i) data.names[i] = lblJugador_[i]->text();
  frmPuntos sheet(std::move(data), this);
  sheet.exec();
}

void frmMain::processEvents() {
  desktop_.processEvents();
  if (table_->isVisible()) table_->repaint();
}

// ---- Menu ----

void frmMain::MnuCartas_Click() {
  playedCards().showBeside(*this);
}

void frmMain::MnuComor_Click() {
  makePlayerFolder(program_.helpFolder);
  ShowHowToPlay(desktop_, this, helpFolderOf(program_), program_.baseName);
}

void frmMain::MnuThanx_Click() {
  CreditsWindow::showModal(desktop_, this);
}

void frmMain::MnuZelvo_Click() {
  AboutBox::showModal(desktop_, this);
}

// ---- Window events ----

void frmMain::closeEvent(QCloseEvent* event) {
  // The program ends at once: nothing of the game may run on, nothing is saved.
  game_.Abandon();
  event->accept();
  quit_();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtFoco_ && event->type() == QEvent::KeyPress) {
    return true;  // the focus box swallows every key typed into it
  }
  if (watched == table_ && event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    if (mouse->button() == Qt::RightButton && (mouse->modifiers() & Qt::ControlModifier) &&
        at.x() >= 0 && at.y() >= 0 && at.x() < px(kRevealCorner) && at.y() < px(kRevealCorner)) {
      game_.RevealGesture();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace vantrel
