/*
 * Builds the table's widgets once and redraws them from GameState and TableDisplay; the view never
 * changes the game and reports clicks as signals. Each card face is one fixed widget, and every
 * render moves it to its hand, trick or off-table place. layBacks places a pool of back pictures
 * for each deal, and renderCards shows them slot by slot. render runs the panel, the cards, the
 * trump, the prompts and then the keyboard focus. keepButtonsOnTop lifts the buttons and the focus
 * box back above the cards raised along the way.
 */
#include "ui/table_view.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <functional>

#include "engine/game.h"
#include "engine/trick_rules.h"
#include "ui/card_access.h"
#include "ui/card_art.h"
#include "ui/card_faces.h"
#include "ui/card_names.h"
#include "ui/control_look.h"
#include "ui/keyboard_focus.h"
#include "ui/refusal_reason.h"
#include "ui/table_facts.h"
#include "ui/table_layout.h"
#include "ui/twips.h"

namespace vantrel {

// The outline "Pista" draws over a card of the hand. A child of the card, it is covered by
// the cards lying over it just as the card is; the row and the name above stay as they are.
// The trick's winning card wears one too during the trick pause, in a soft blue.
class HintFrame final : public QWidget {
 public:
  // Hidden until showOn. Mouse events pass through it, so a click on an outlined card still
  // reaches the card.
  explicit HintFrame(QWidget* parent, const QString& name = QStringLiteral("hintFrame"),
                     QColor colour = look::kYellow)
      : QWidget(parent), colour_(colour) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
  }

  // Over `card`, covered by what covers it.
  void showOn(QWidget* card) {
    // Reparenting makes the frame a child of the card, so whatever covers the card covers the
    // frame too. Each frame marks one card at a time, and setParent hides a widget, hence the
    // show() after it.
    setParent(card);
    setGeometry(card->rect());
    show();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    constexpr int kWidth = 3;
    painter.setPen(QPen(colour_, kWidth));
    // A 3-pixel pen drawn on a rect inset by 1.5 keeps the whole stroke inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
  }

 private:
  QColor colour_;
};

namespace {

constexpr int kBidButtonTop = 3480;
constexpr int kContinueWidth = 3615;
constexpr int kContinueHeight = 555;
constexpr int kContinueLift = 360;
// The line on the empty cloth, centred on it.
constexpr int kStartLineWidth = 4500;
constexpr int kStartLineHeight = 300;
// The reason of a refused card, on the line below "No es una carta válida." and clear of
// the hand below it, centred under it.
constexpr int kReasonWidth = 4050;
// 3960 + 255 is the bottom of lblMensaje, so the reason starts right under it; 4440 - 4215 leaves
// it 225 twips high.
constexpr int kReasonTop = 3960 + 255;
constexpr int kReasonHeight = 4440 - kReasonTop;

const QColor kWinnerOutline{90, 165, 255, 215};
const QColor kThinkingName{Qt::white};

// Where a seat's cloth name lies, its alignment in its 1335-twip label, and the text it shows
// before showNames.
struct NameLabel {
  int left;
  int top;
  Qt::Alignment align;
  const char* caption;
};
constexpr PerSeat<NameLabel> kNameLabels{{{
    {2985, 4200, Qt::AlignRight, "Jugador"},
    {120, 1920, Qt::AlignLeft, "Enemigo1"},
    {2985, 120, Qt::AlignRight, "Enemigo2"},
    {6480, 1920, Qt::AlignHCenter, "Enemigo3"},
}}};

// The picture of the trump: the As of a suit that is named rather than turned up.
Card trumpPicture(const DealState& deal) {
  // The trump is named for an Oros deal, and for an auction once its trump suit is chosen;
  // otherwise the turned-up card is the picture.
  const bool named = deal.DealTypeThisDeal == DealType::Oros ||
                     (deal.DealTypeThisDeal == DealType::Subastada && deal.TrumpSuit != Suit::None);
  return named ? Card{deal.TrumpSuit, kAsStrength} : deal.turnedUpCard;
}

// The back pool's element of a computer seat's back: seat s holds s - 2 times m + 1 to
// s - 1 times m.
std::size_t backIndex(Seat seat, int back, int cards) {
  // With m = 5, for example, the seat numbered 3 and back 2 give (3 - 2) * 5 + 2 = 7. Back starts
  // at 1, so element 0, the template, is never reached.
  return static_cast<std::size_t>((seatNumber(seat) - 2) * cards + back);
}

}  // namespace

// Cloth, controls, then panel: later children lie above earlier ones, so this order sets the
// stacking.
TableView::TableView(QWidget* table) : QObject(table), table_(table) {
  buildCloth();
  buildControls();
  panel_.emplace(table);
}

void TableView::buildCloth() {
  lblTapete_ = look::makeLabel(table_, QStringLiteral("lblTapete"), 0, 0, 7935, 6075);
  look::setColours(lblTapete_, look::kTableGreen, QColor(Qt::black));
  look::setSingleBorder(lblTapete_);

  // The black frame behind imgTriunfo_, which sits 120 twips inside it.
  lblTriunfo_ = look::makeLabel(table_, QStringLiteral("lblTriunfo"), 120, 120, 1335, 1695);
  look::setColours(lblTriunfo_, QColor(Qt::black), QColor(Qt::black));
  look::setSingleBorder(lblTriunfo_);

  imgTriunfo_ =
      look::makeLabel(table_, QStringLiteral("imgTriunfo"), 240, 240, kCardWidth, kCardHeight);

  for (const Seat seat : kAllSeats) {
    const NameLabel& n = kNameLabels[seat];
    QLabel* label = look::makeLabel(table_, QStringLiteral("lblJugador%1").arg(seatIndex(seat)),
                                    n.left, n.top, 1335, 255, n.align | Qt::AlignTop);
    look::setDesignedFont(label, look::boldFont());
    label->setText(QString::fromUtf8(n.caption));
    look::setColours(label, look::kTableGreen, std::nullopt);
    label->hide();
    lblJugador_[seat] = label;
  }

  auto* pictures = new LazyPictures(table_);
  for (int i = 0; i < kCardImages; ++i) {
    // Each face emits its own image index, so a click names its card directly.
    auto* card = new PlayableCard(table_, [this, i] { emit cardClicked(i); });
    card->setObjectName(QStringLiteral("imgCarta%1").arg(i));
    // The face is drawn at the widget's current size and the given device pixel ratio, so
    // LazyPictures can draw it again after a resize.
    pictures->add(card, [i, card](qreal dpr) { return CardArt::faceAt(i, card->size(), dpr); });
    // Every face starts at the origin and hidden; renderCards moves it to its place.
    look::placeTwips(card, 0, 0, kCardWidth, kCardHeight);
    card->hide();
    imgCarta_[static_cast<std::size_t>(i)] = card;
  }

  hintFrame_ = new HintFrame(table_);
  winnerFrame_ = new HintFrame(table_, QStringLiteral("winnerFrame"), kWinnerOutline);
  pictures_ = pictures;

  // The template and the pool of backs, drawn once and moved to each deal's places.
  for (std::size_t i = 0; i < imgTrasera_.size(); ++i) {
    QLabel* back = look::makeLabel(table_, QStringLiteral("imgTrasera%1").arg(i), 360, 4440,
                                   kCardWidth, kCardHeight);
    pictures->add(back, [back](qreal dpr) { return CardArt::backAt(back->size(), dpr); });
    back->setAccessibleName(kFaceDownName);
    back->hide();
    imgTrasera_[i] = back;
  }
}

void TableView::buildControls() {
  // (7935 - 4500) / 2 = 1717 and (6075 - 300) / 2 = 2887 centre the line on the cloth.
  startLine_ = look::makeLabel(table_, QStringLiteral("startLine"), (7935 - kStartLineWidth) / 2,
                               (6075 - kStartLineHeight) / 2, kStartLineWidth, kStartLineHeight,
                               Qt::AlignCenter);
  look::setColours(startLine_, look::kTableGreen, look::kLightGreen);
  startLine_->setText(QStringLiteral("Juego → Nuevo (F2) para empezar"));

  lblMensaje_ = look::makeLabel(table_, QStringLiteral("lblMensaje"), 2520, 3960, 3015, 255,
                                Qt::AlignHCenter | Qt::AlignTop);
  look::setDesignedFont(lblMensaje_, look::boldFont());
  look::setColours(lblMensaje_, look::kTableGreen, look::kCyan);
  lblMensaje_->hide();

  // 2520 + 1507 - 2025 = 2002, so the wider reason line shares the message line's centre.
  reasonLine_ =
      look::makeLabel(table_, QStringLiteral("lblMotivo"), 2520 + 3015 / 2 - kReasonWidth / 2,
                      kReasonTop, kReasonWidth, kReasonHeight, Qt::AlignHCenter | Qt::AlignTop);
  look::setDesignedFont(reasonLine_, look::boldFont());
  look::setColours(reasonLine_, look::kTableGreen, look::kCyan);
  reasonLine_->hide();

  // One button per bid from 0 to kMaxCardsPerPlayer; showBidButtons places each one again before
  // showing it.
  for (int i = 0; i <= kMaxCardsPerPlayer; ++i) {
    auto* button = new QPushButton(QString::number(i), table_);
    button->setObjectName(QStringLiteral("cmdBazas%1").arg(i));
    look::placeTwips(button, 2160 + 360 * i, kBidButtonTop, kBidButtonWidth, kBidButtonWidth);
    button->setAutoDefault(false);
    button->setAccessibleName(QStringLiteral("Apostar %1").arg(i));
    button->hide();
    connect(button, &QPushButton::clicked, this, [this, i] { emit bidClicked(i); });
    cmdBazas_[static_cast<std::size_t>(i)] = button;
  }
  // The palette from before any hint colours a button, so renderPrompts can restyle each button
  // from it.
  bidButtonPalette_ = cmdBazas_[0]->palette();

  cmdContinuar_ = new QPushButton(table_);
  cmdContinuar_->setObjectName(QStringLiteral("cmdContinuar"));
  cmdContinuar_->setAutoDefault(false);
  look::placeTwips(cmdContinuar_, 0, 0, kContinueWidth, kContinueHeight);
  cmdContinuar_->hide();
  connect(cmdContinuar_, &QPushButton::clicked, this, [this] { emit continueClicked(); });

  for (Announcer*& line : announcers_) line = new Announcer(table_);
  // The continue and bid buttons are given here; the hand is given on each render by setHand.
  keyboard_ = new KeyboardFocus(table_, cmdContinuar_, cmdBazas_);

  txtFoco_ = new QLineEdit(table_);
  txtFoco_->setObjectName(QStringLiteral("txtFoco"));
  txtFoco_->setMaxLength(1);
  look::placeTwips(txtFoco_, 6480, 540, 315, 285);
  // It is only ever seen as a pixel at a control's corner, which it follows.
  txtFoco_->setProperty(look::kTwipsProperty, QVariant());
  txtFoco_->hide();
}

// Also empties the panel's bid and trick columns and its winner mark, and leaves the button hidden
// for renderPrompts. An outer height of 6600 gives a top of (6600 - 555) / 2 - 360 = 2662.
void TableView::placeContinueButton(int outerHeightTwips) {
  panel_->clearDealColumns();
  panel_->setTrickWinner(std::nullopt);
  const int left = (kTableWidth - kContinueWidth) / 2;
  const int top = (outerHeightTwips - kContinueHeight) / 2 - kContinueLift;
  look::placeTwips(cmdContinuar_, left, top, kContinueWidth, kContinueHeight);
  cmdContinuar_->hide();
}

void TableView::showNames(const GameState& state) {
  for (const Seat seat : kAllSeats) {
    QLabel* label = lblJugador_[seat];
    const QString caption = look::text(state.players.names[seat]);
    label->setText(caption);
    // The cloth names are fitted to their own label's width.
    look::setFittedFont(label, look::boldFont(), caption, label->width());
  }
  panel_->showNames(state);
}

void TableView::rescaled(const GameState& state, const TableDisplay& display) {
  panel_->rescaled();
  // The focus box has no twips of its own, so it goes back onto the corner of the control it last
  // marked.
  if (focusedControl_ != nullptr) {
    txtFoco_->setGeometry(focusedControl_->x(), focusedControl_->y(), 1, 1);
  }
  if (state.players.shown) showNames(state);
  pictures_->redrawAll();
  // With no deal there are no faces or backs to place. layBacks runs first because render only
  // sets the backs' visibility.
  if (state.deal.CardsThisDeal > 0) {
    layBacks(state);
    render(state, display);
  }
}

void TableView::render(const GameState& state, const TableDisplay& display) {
  if (state.players.shown) {
    // The cloth names are shown here once the players are shown, and this method never hides them.
    for (QLabel* name : lblJugador_) name->show();
  }
  panel_->render(state, display);
  renderCards(state, display);
  renderTrump(state, display);
  renderPrompts(state, display);
  keyboard_->follow(state, display);
}

void TableView::renderCards(const GameState& state, const TableDisplay& display) {
  const DealState& deal = state.deal;
  const int m = deal.CardsThisDeal;
  if (m == 0) return;  // nothing dealt in this run yet
  // Both frames are hidden first; place and the trick loop show them again, so no frame is left
  // over from an earlier render.
  hintFrame_->hide();
  winnerFrame_->hide();
  const Scale scale = look::scaleOf(table_);
  std::vector<QWidget*> hand;
  // Only the faces that leave the table are hidden: hiding one that stays would take the
  // keyboard off it and tell a screen reader it went and came back.
  std::array<bool, kCardImages> placed{};
  // The human's cards are clickable only when the human must play.
  const bool toPlay = state.phase == Phase::Playing && display.humanToAct;
  // A face off the table announces nothing: it would read out a computer's hand.
  const auto place = [&](const Card& card, Twips at, bool seen = true, bool held = false) {
    const int image = CardImageIndex(card);
    PlayableCard* picture = imgCarta_[static_cast<std::size_t>(image)];
    const bool hinted = display.hintCard == image;
    if (display.glide && display.glide->image == image) {
      at = glidePosition(display.glide->from, display.glide->to, display.glide->progress);
    }
    picture->move(scale.point(at.left, at.top));
    if (hinted) hintFrame_->showOn(picture);
    nameIfChanged(*picture, seen ? cardName(card) : QString());
    describeIfChanged(*picture, hinted ? QStringLiteral("Pista") : QString());
    picture->setPlayable(held && toPlay);
    // Only the human's cards take focus, and only in keyboard mode.
    picture->setFocusPolicy(held && keyboard_->on() ? Qt::StrongFocus : Qt::NoFocus);
    if (held) hand.push_back(picture);
    placed[static_cast<std::size_t>(image)] = true;
    picture->show();
    // Raised in the order placed, so later slots lie in front and the trick lies over the hands.
    picture->raise();
  };
  // The hands in slot order, later slots in front; a computer's faces wait off the table.
  for (const Seat seat : kAllSeats) {
    // handsRevealed shows every seat's faces and also changes the layout that handFacePosition
    // gives.
    const bool faceUp = seat == Seat::Human || deal.handsRevealed;
    for (int slot = 1; slot <= m; ++slot) {
      if (deal.Played[seat][slot]) continue;
      place(deal.Hands[seat][slot],
            faceUp ? handFacePosition(seat, slot, m, deal.handsRevealed) : kOffTable, faceUp,
            seat == Seat::Human);
    }
  }
  keyboard_->setHand(std::move(hand));
  // The trick in order of play, over the hands.
  for (int position = 1; position <= kSeats; ++position) {
    const Card& card = state.trick.TrickCards[position];
    // An empty trick place has suit None; positions count from the leader, and seatAtPosition
    // gives the seat that played there.
    if (card.suit == Suit::None) continue;
    const Seat seat = seatAtPosition(state.trick.TrickLeader, position);
    place(card, trickPlace(seat));
    // The trick pause shows which card took the trick, once it lies on the cloth.
    if (display.paced && state.phase == Phase::TrickComplete && seat == state.trick.winner &&
        !display.glide) {
      winnerFrame_->showOn(imgCarta_[static_cast<std::size_t>(CardImageIndex(card))]);
    }
  }
  for (std::size_t i = 0; i < imgCarta_.size(); ++i) {
    // For example, the cards of earlier tricks.
    if (!placed[i]) imgCarta_[i]->hide();
  }
  for (const Seat seat : kComputerSeats) {
    for (int back = 1; back <= m; ++back) {
      imgTrasera_[backIndex(seat, back, m)]->setVisible(deal.backShown[seat][back]);
    }
  }
  // Comes last, because each call to place raised a card above the buttons.
  keepButtonsOnTop();
}

void TableView::renderTrump(const GameState& state, const TableDisplay& display) {
  if (state.deal.CardsThisDeal == 0) return;  // no picture before the first deal
  const Card picture = trumpPicture(state.deal);
  // With no picture the old pixmap stays, but the label goes unnamed below.
  if (picture.suit != Suit::None) {
    imgTriunfo_->setPixmap(
        CardArt::faceAt(CardImageIndex(picture), imgTriunfo_->size(), table_->devicePixelRatioF()));
  }
  const bool shown =
      (state.deal.trumpShown || (state.phase == Phase::GameOver && display.rankingOpen)) &&
      !display.auctionBoxOpen;
  imgTriunfo_->setVisible(shown);
  // A hidden trump stays unnamed.
  nameIfChanged(*imgTriunfo_, shown && picture.suit != Suit::None
                                  ? QStringLiteral("Triunfo: ") + cardName(picture)
                                  : QString());
}

void TableView::renderPrompts(const GameState& state, const TableDisplay& display) {
  // The auction's message is read before the table asks the human for anything.
  const bool humanTurn = display.humanToAct && !display.auctionBoxOpen;
  if (state.phase == Phase::Bidding && humanTurn) {
    // legalBids gives how many buttons, counted from 0, to show and which bid, if any, is
    // forbidden.
    const LegalBids bids = legalBids(state);
    showBidButtons(bids.count, bidButtonsLeft(bids.count), bids.forbidden);
    // Every button, shown or not, is restyled from the saved palette, so a hint from an earlier
    // prompt is cleared.
    for (int k = 0; k <= kMaxCardsPerPlayer; ++k) {
      QPushButton* button = cmdBazas_[static_cast<std::size_t>(k)];
      const bool hinted = display.hintBid == k;
      QPalette palette = bidButtonPalette_;
      if (hinted) palette.setColor(QPalette::Button, look::kYellow);
      button->setPalette(palette);
      // From the table's font, which follows the table's size.
      QFont font = table_->font();
      font.setBold(hinted);
      button->setFont(font);
      describeIfChanged(*button, hinted ? QStringLiteral("Pista") : QString());
    }
    showMessageLine(QStringLiteral("Te toca apostar"));
  } else {
    hideBidButtons();
    if (state.phase == Phase::Playing && humanTurn) {
      showMessageLine(display.refusedCard ? QStringLiteral("No es una carta válida.")
                                          : QStringLiteral("Echa una carta"));
    } else {
      lblMensaje_->hide();
    }
  }
  const QString reason =
      display.refusedCard && lblMensaje_->isVisible() ? refusalReason(display.refusal) : QString();
  reasonLine_->setText(reason);
  reasonLine_->setVisible(!reason.isEmpty());
  if (!reason.isEmpty()) reasonLine_->raise();
  markThinking(display.thinkingSeat);
  startLine_->setVisible(state.phase == Phase::NoGame ||
                         (state.phase == Phase::GameOver && !display.rankingOpen));
  if (state.phase == Phase::WaitingForDeal) {
    cmdContinuar_->setText(look::text(nextDealCaption(state)));
    // Only the render that first shows the button raises it and puts the focus box on it; later
    // renders only change its caption.
    if (!cmdContinuar_->isVisible()) {
      cmdContinuar_->show();
      cmdContinuar_->raise();
      PlaceFocusBox(cmdContinuar_);
    }
  } else {
    cmdContinuar_->hide();
    // During the human's bid the focus box stays with the bid buttons.
    if (!(state.phase == Phase::Bidding && humanTurn)) txtFoco_->hide();
  }
}

void TableView::showMessageLine(const QString& text) {
  lblMensaje_->setText(text);
  lblMensaje_->show();
  lblMensaje_->raise();
  keepButtonsOnTop();
}

void TableView::showBidButtons(int count, int firstLeft, std::optional<int> disabled) {
  // Records whether the row was already up, so the focus box moves to button 0 only when the row
  // appears.
  const bool wasShown = cmdBazas_[0]->isVisible();
  for (int k = 0; k <= kMaxCardsPerPlayer; ++k) {
    QPushButton* button = cmdBazas_[static_cast<std::size_t>(k)];
    if (k >= count) {
      button->hide();
      continue;
    }
    // The shown buttons lie side by side from firstLeft; for example, a count of 3 places buttons
    // 0 to 2 and hides the rest.
    look::placeTwips(button, firstLeft + kBidButtonWidth * k, kBidButtonTop, kBidButtonWidth,
                     kBidButtonWidth);
    // An empty disabled never equals k, so every shown button is enabled.
    button->setEnabled(disabled != k);
    button->show();
    button->raise();
  }
  if (count > 0 && !wasShown) PlaceFocusBox(cmdBazas_[0]);
}

void TableView::hideBidButtons() {
  for (QPushButton* button : cmdBazas_) button->hide();
}

void TableView::hidePrompts() {
  hideBidButtons();
  txtFoco_->hide();
  lblMensaje_->hide();
}

void TableView::layBacks(const GameState& state) {
  // Element 0, the template, is left alone; renderCards shows the backs that backShown marks.
  for (std::size_t i = 1; i < imgTrasera_.size(); ++i) imgTrasera_[i]->hide();
  const DealState& deal = state.deal;
  const int m = deal.CardsThisDeal;
  for (const Seat seat : kComputerSeats) {
    for (int slot = 1; slot <= m; ++slot) {
      const Twips at = cardBackPosition(seat, slot, m, deal.handsRevealed);
      QLabel* back = imgTrasera_[backIndex(seat, slot, m)];
      back->move(look::scaleOf(table_).point(at.left, at.top));
      back->raise();
    }
  }
}

void TableView::PlaceFocusBox(QWidget* control) {
  // Remembered even in keyboard mode, so rescaled can put the box back.
  focusedControl_ = control;
  // The keyboard mode gives the focus to the controls themselves.
  if (keyboard_->on()) return;
  txtFoco_->setGeometry(control->x(), control->y(), 1, 1);
  txtFoco_->show();
  txtFoco_->raise();
  txtFoco_->setFocus();
}

void TableView::hideFocusBox() {
  txtFoco_->hide();
}

void TableView::setTrickWinner(std::optional<Seat> seat) {
  panel_->setTrickWinner(seat);
}

void TableView::markThinking(std::optional<Seat> seat) {
  const QColor text = table_->palette().color(QPalette::WindowText);
  for (const Seat s : kAllSeats) {
    // A nullopt matches no seat, so every name returns to the window-text colour.
    look::setColours(lblJugador_[s], std::nullopt, s == seat ? kThinkingName : text);
  }
}

QRect TableView::moveGlide(const Glide& glide) {
  const Twips at = glidePosition(glide.from, glide.to, glide.progress);
  QLabel* card = imgCarta_[static_cast<std::size_t>(glide.image)];
  const QRect before = card->geometry();
  card->move(look::scaleOf(table_).point(at.left, at.top));
  // Both where the card was and where it now is must be painted again.
  return before.united(card->geometry());
}

void TableView::showRevealMode() {
  look::setColours(lblTriunfo_, look::kBrightGreen, std::nullopt);
}

QLabel* TableView::cardPicture(int imageIndex) const {
  return imgCarta_[static_cast<std::size_t>(imageIndex)];
}

bool TableView::isBidButton(QObject* object) const {
  return std::find(cmdBazas_.begin(), cmdBazas_.end(), object) != cmdBazas_.end();
}

bool TableView::isCardPicture(QObject* object) const {
  return std::find(imgCarta_.begin(), imgCarta_.end(), object) != imgCarta_.end();
}

void TableView::setKeyboardMode(bool on) {
  // Asking for the mode already set does nothing.
  if (keyboard_->on() == on) return;
  if (on) {
    txtFoco_->hide();
  } else {
    // renderCards only grants focus in keyboard mode, so switching off takes it from every face.
    for (PlayableCard* card : imgCarta_) card->setFocusPolicy(Qt::NoFocus);
  }
  keyboard_->setOn(on);
}

void TableView::announce(const QString& text) {
  if (text.isEmpty()) return;
  announcers_[nextAnnouncer_]->announce(text);
  // The ninth text goes back to announcer 0; an empty text leaves the turn where it was.
  nextAnnouncer_ = (nextAnnouncer_ + 1) % announcers_.size();
}

void TableView::keepButtonsOnTop() {
  // Buttons and the focus box are windows of their own on the original desktop and so
  // always lie above the pictures, however often a card is brought to the front.
  for (QPushButton* button : cmdBazas_) {
    // Only visible controls are raised, with the focus box last so that it ends on top.
    if (button->isVisible()) button->raise();
  }
  if (cmdContinuar_->isVisible()) cmdContinuar_->raise();
  if (txtFoco_->isVisible()) txtFoco_->raise();
}

}  // namespace vantrel
