// What a screen reader gets from the windows and the card primitives, read through Qt's
// accessibility interfaces as the AT-SPI bridge reads them.
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>
#include <vector>

#include "engine/cards.h"
#include "settings/settings.h"
#include "ui/announcements.h"
#include "ui/card_access.h"
#include "ui/config_dialog.h"
#include "ui/fake_desktop.h"
#include "ui/played_cards.h"
#include "ui/trump_chooser.h"

using namespace vantrel;

namespace {

// Every check goes through this lookup. An object with no accessible interface aborts the whole
// run instead of handing null to the callers.
QAccessibleInterface* accessible(QObject* object) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  if (iface == nullptr) qFatal("no accessible interface");
  return iface;
}

QString nameOf(QObject* object) {
  return accessible(object)->text(QAccessible::Name);
}

// An empty list stands for an object with no action interface, so callers can test contains
// without a null check.
QStringList actionsOf(QObject* object) {
  QAccessibleActionInterface* actions = accessible(object)->actionInterface();
  return actions ? actions->actionNames() : QStringList();
}

// Counts Show events on one widget through an event filter and lets every event through. The
// counter is held by reference and must outlive the filter.
class ShowCounter final : public QObject {
 public:
  ShowCounter(QWidget* widget, int& shown) : shown_(shown) { widget->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) ++shown_;
    return false;
  }

 private:
  int& shown_;
};

// Card size in pixels used for every card placed below.
constexpr QSize kCard{71, 96};
constexpr int kStrip = 24;  // 360 twips: what shows of a hand card with another over it

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before every slot, so each query below sees what installGameAccessibility sets up.
  void initTestCase() { installGameAccessibility(); }

  void trumpButtonsNamedAndTabbedAsOnScreen();
  void nameBoxesNamedByTheirLabels();
  void gridCellsSayWhetherPlayed();
  void handCardReportsWhatShows();
  void cardIsPlayedByItsActionAsByAClick();
  void cardOutsideTheTableIsNotShowing();
  void focusedCardIsMarkedAndPlayedByEnter();
  void announcerIsHeardEachTime();
  void eventsSaidInShortSpanish();
};

// The four suit buttons of frmPalo must be reached by Tab from left to right, named by suit and
// exposed as buttons.
void AccessibilityTest::trumpButtonsNamedAndTabbedAsOnScreen() {
  QWidget owner;
  owner.show();
  frmPalo chooser(&owner);
  std::vector<Suit> chosen;
  chooser.ask([&chosen](Suit s) { chosen.push_back(s); });

  // The tab chain from the first button, as Tab walks it.
  auto* first = chooser.findChild<QToolButton*>("cmdPalo0");
  std::vector<QToolButton*> chain{first};
  // Walks the focus chain once around from the first button, keeping only tool buttons, so any
  // other widget in the chain is skipped.
  for (QWidget* w = first->nextInFocusChain(); w != first; w = w->nextInFocusChain()) {
    if (auto* button = qobject_cast<QToolButton*>(w)) chain.push_back(button);
  }
  QCOMPARE(chain.size(), std::size_t{4});
  QStringList names;
  for (std::size_t i = 0; i < chain.size(); ++i) {
    // Each button sits further right than the one before it in tab order, so tab order matches
    // screen order.
    if (i > 0) QVERIFY(chain[i - 1]->x() < chain[i]->x());
    names << nameOf(chain[i]);
    QCOMPARE(accessible(chain[i])->role(), QAccessible::Button);
  }
  QCOMPARE(names, (QStringList{"Bastos", "Copas", "Oros", "Espadas"}));

  // The press action chooses, as a click does.
  accessible(chain[2])->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // Pressing the third button in the chain reports Oros to the callback given to ask.
  QCOMPARE(chosen, std::vector<Suit>{Suit::Oros});
}

// Each name box takes its accessible name from the label beside it and is exposed as editable
// text.
void AccessibilityTest::nameBoxesNamedByTheirLabels() {
  testing::FakeDesktop desktop;
  QWidget table;
  frmConfig dialog(desktop, &table);
  // txtNombre index = seat - 1; the rows read Jugador, then the seats in playing order.
  const std::vector<std::pair<int, QString>> rows{
      {0, "Jugador:"}, {3, "Contrario1:"}, {2, "Contrario2:"}, {1, "Contrario3:"}};
  for (const auto& [box, label] : rows) {
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("txtNombre%1").arg(box));
    QCOMPARE(nameOf(edit), label);
    QCOMPARE(accessible(edit)->role(), QAccessible::EditableText);
    // The value is the name typed, apart from the name of the box.
    QCOMPARE(accessible(edit)->text(QAccessible::Value), edit->text());
  }
}

// Each frmCartas label is found by card image index and names its card together with whether it
// has been marked as played.
void AccessibilityTest::gridCellsSayWhetherPlayed() {
  QWidget owner;
  frmCartas grid(&owner);
  const auto cell = [&grid](int i) {
    return grid.findChild<QLabel*>(QStringLiteral("Labelfich%1").arg(i));
  };
  // Cells are looked up by CardImageIndex, so the name must match the card that index stands for:
  // strength 8 of Copas is the Rey and strength 1 of Bastos the Dos.
  const int asDeOros = CardImageIndex(kAsStrength, Suit::Oros);
  const int reyDeCopas = CardImageIndex(8, Suit::Copas);
  QCOMPARE(nameOf(cell(asDeOros)), QStringLiteral("As de Oros, no jugada"));
  QCOMPARE(nameOf(cell(reyDeCopas)), QStringLiteral("Rey de Copas, no jugada"));
  QCOMPARE(nameOf(cell(CardImageIndex(1, Suit::Bastos))),
           QStringLiteral("Dos de Bastos, no jugada"));

  // mark changes one cell only, and reset clears the mark again.
  grid.mark(asDeOros);
  QCOMPARE(nameOf(cell(asDeOros)), QStringLiteral("As de Oros, jugada"));
  QCOMPARE(nameOf(cell(reyDeCopas)), QStringLiteral("Rey de Copas, no jugada"));
  grid.reset();
  QCOMPARE(nameOf(cell(asDeOros)), QStringLiteral("As de Oros, no jugada"));
}

// Hand cards overlap by kStrip pixels, so uncoveredRect must report only the visible part of each
// card, in the card's own coordinates.
void AccessibilityTest::handCardReportsWhatShows() {
  QWidget table;
  table.resize(400, 300);
  std::vector<PlayableCard*> hand;
  for (int slot = 0; slot < 3; ++slot) {
    auto* card = new PlayableCard(&table, [] {});
    // Each card sits kStrip pixels right of the one before. Later siblings are drawn on top, so
    // the last card shows whole.
    card->setGeometry(QRect(QPoint(50 + kStrip * slot, 150), kCard));
    hand.push_back(card);
  }
  // A frame that lets the mouse through does not hide the card under it.
  auto* mark = new QWidget(&table);
  mark->setAttribute(Qt::WA_TransparentForMouseEvents);
  mark->setGeometry(hand[0]->geometry());
  table.show();
  QVERIFY(QTest::qWaitForWindowExposed(&table));

  // The first two cards show a strip 24 of their 71 pixels wide. The mouse-transparent frame over
  // the first card does not shrink it.
  QCOMPARE(uncoveredRect(*hand[0]), QRect(0, 0, kStrip, kCard.height()));
  QCOMPARE(uncoveredRect(*hand[1]), QRect(0, 0, kStrip, kCard.height()));
  QCOMPARE(uncoveredRect(*hand[2]), QRect(QPoint(0, 0), kCard));
  // The accessible rectangle is the uncovered strip in screen coordinates, not the card's full
  // geometry.
  QCOMPARE(accessible(hand[1])->rect(),
           QRect(hand[1]->mapToGlobal(QPoint(0, 0)), QSize(kStrip, kCard.height())));
  // The middle of the reported rectangle is where a client clicks: it is this card's.
  for (PlayableCard* card : hand) {
    // The reported centre is mapped back into table coordinates, and childAt must find this card
    // there, so a client clicking there hits the right card.
    const QPoint middle = table.mapFromGlobal(accessible(card)->rect().center());
    QCOMPARE(table.childAt(middle), card);
  }
  // Raised, a card shows whole and hides its neighbour.
  hand[0]->raise();
  QCOMPARE(uncoveredRect(*hand[0]), QRect(QPoint(0, 0), kCard));
  QCOMPARE(uncoveredRect(*hand[1]), QRect());
  // With the first card raised, its right edge at 50+71=121 overlaps the third card, which starts
  // at 98. That leaves the third card visible from x 23, a width of 48.
  QCOMPARE(uncoveredRect(*hand[2]),
           QRect(kCard.width() - 2 * kStrip, 0, 2 * kStrip, kCard.height()));
  hand[2]->hide();
  // A hidden card has nothing uncovered.
  QCOMPARE(uncoveredRect(*hand[2]), QRect());
}

// A PlayableCard offers the play action only while setPlayable is true. The action and a left
// click both run the callback given at construction.
void AccessibilityTest::cardIsPlayedByItsActionAsByAClick() {
  QWidget table;
  table.resize(200, 200);
  int played = 0;
  auto* card = new PlayableCard(&table, [&played] { ++played; });
  card->setGeometry(QRect(QPoint(10, 10), kCard));
  card->setAccessibleName(QStringLiteral("As de Oros"));
  table.show();

  QCOMPARE(nameOf(card), QStringLiteral("As de Oros"));
  QCOMPARE(accessible(card)->role(), QAccessible::Button);
  // Not the player's to play: no action, and a click is passed on as before.
  QVERIFY(!actionsOf(card).contains(PlayableCard::kPlayAction));
  card->setPlayable(true);
  QCOMPARE(actionsOf(card).value(0), PlayableCard::kPlayAction);
  QAccessibleActionInterface* actions = accessible(card)->actionInterface();
  QCOMPARE(actions->localizedActionName(PlayableCard::kPlayAction), QStringLiteral("Jugar"));
  QVERIFY(!actions->localizedActionDescription(PlayableCard::kPlayAction).isEmpty());
  actions->doAction(PlayableCard::kPlayAction);
  QCOMPARE(played, 1);
  QTest::mouseClick(card, Qt::LeftButton);
  QCOMPARE(played, 2);
  // A right click does not play the card.
  QTest::mouseClick(card, Qt::RightButton);
  QCOMPARE(played, 2);
  card->setPlayable(false);
  // Once the card is no longer playable, the action does nothing even when invoked directly.
  actions->doAction(PlayableCard::kPlayAction);
  QCOMPARE(played, 2);
}

// A card placed past the table's edge reports invisible and becomes visible once it is moved
// inside.
void AccessibilityTest::cardOutsideTheTableIsNotShowing() {
  QWidget table;
  table.resize(200, 200);
  auto* waiting = new PlayableCard(&table, [] {});
  waiting->setGeometry(QRect(QPoint(440, 440), kCard));  // as a computer's face waits
  auto* shown = new PlayableCard(&table, [] {});
  shown->setGeometry(QRect(QPoint(10, 10), kCard));
  table.show();
  QVERIFY(accessible(waiting)->state().invisible);
  QVERIFY(!accessible(shown)->state().invisible);
  waiting->move(100, 10);
  QVERIFY(!accessible(waiting)->state().invisible);
}

// Focus draws a mark that a grab can see, and Return, keypad Enter or Space plays the focused
// card.
void AccessibilityTest::focusedCardIsMarkedAndPlayedByEnter() {
  QWidget table;
  table.resize(200, 200);
  int played = 0;
  auto* card = new PlayableCard(&table, [&played] { ++played; });
  card->setGeometry(QRect(QPoint(10, 10), kCard));
  QPixmap face(kCard);
  face.fill(Qt::white);
  card->setPixmap(face);
  table.show();
  QVERIFY(QTest::qWaitForWindowExposed(&table));
  // No focus unless the keyboard mode gives it a policy: the table stays as it was.
  QCOMPARE(card->focusPolicy(), Qt::NoFocus);
  // This unfocused image is the reference for both the focused image and the image after focus is
  // lost.
  const QImage plain = card->grab().toImage();

  card->setFocusPolicy(Qt::StrongFocus);
  card->setFocus();
  QVERIFY(card->hasFocus());
  const QImage marked = card->grab().toImage();
  QVERIFY(marked != plain);
  // The corner and the middle both change: the mark is seen whatever strip shows.
  QVERIFY(marked.pixelColor(3, 3) != plain.pixelColor(3, 3));
  QVERIFY(marked.pixelColor(12, 48) != plain.pixelColor(12, 48));

  QTest::keyClick(card, Qt::Key_Return);
  QTest::keyClick(card, Qt::Key_Space);
  // Keypad Enter arrives with KeypadModifier and still plays, which makes three plays.
  QTest::keyClick(card, Qt::Key_Enter, Qt::KeypadModifier);
  QCOMPARE(played, 3);
  // Return with Control, arrows and letters do not play.
  QTest::keyClick(card, Qt::Key_Return, Qt::ControlModifier);
  QTest::keyClick(card, Qt::Key_Right);
  QTest::keyClick(card, Qt::Key_A);
  QCOMPARE(played, 3);

  card->clearFocus();
  // Losing focus removes the mark completely: the grab matches the plain image pixel for pixel.
  QCOMPARE(card->grab().toImage(), plain);
}

// An Announcer sets its name on every announce, but shows itself only when someone is listening.
void AccessibilityTest::announcerIsHeardEachTime() {
  QWidget table;
  table.resize(200, 200);
  bool listening = false;
  // The callback is asked on every announce whether anyone is listening.
  auto* line = new Announcer(&table, [&listening] { return listening; });
  int shown = 0;
  // Counts each Show of the line, since two announcements must show it twice.
  ShowCounter counter(line, shown);
  table.show();
  QCOMPARE(accessible(line)->role(), QAccessible::Notification);
  QVERIFY(line->isHidden());

  // Nobody listening: the name follows, and nothing shows or hides.
  line->announce(QStringLiteral("Te toca apostar"));
  QCOMPARE(nameOf(line), QStringLiteral("Te toca apostar"));
  QVERIFY(line->isHidden());
  QCOMPARE(shown, 0);

  // Shown anew each time: the same words twice are heard twice.
  listening = true;
  line->announce(QStringLiteral("Gusto juega el Rey de Oros"));
  line->announce(QStringLiteral("Gusto juega el Rey de Oros"));
  QCOMPARE(nameOf(line), QStringLiteral("Gusto juega el Rey de Oros"));
  QCOMPARE(shown, 2);
  QVERIFY(line->isVisible());
  // The line is one pixel, lets the mouse through and takes no focus, so showing it does not
  // disturb the table.
  QCOMPARE(line->size(), QSize(1, 1));
  QVERIFY(line->testAttribute(Qt::WA_TransparentForMouseEvents));
  QCOMPARE(line->focusPolicy(), Qt::NoFocus);
}

// announcementOf turns a game event plus the current GameState into the sentence a reader hears,
// or into an empty string when nothing is said.
void AccessibilityTest::eventsSaidInShortSpanish() {
  GameState s;
  s.players.names = {"Ana", "Disgusto", "Gusto", "Susto"};
  s.players.scores = {12, -3, 0, 5};
  s.game.Mano = Seat::Top;
  s.deal.CardsThisDeal = 3;
  s.deal.DealTypeThisDeal = DealType::Normal;
  s.deal.turnedUpCard = {Suit::Copas, 6};
  s.deal.trumpShown = true;
  // Builds an event from its kind, seat, value and card, leaving unset parts at their defaults.
  const auto said = [&s](GameEventKind kind, std::optional<Seat> seat = {}, int value = 0,
                         Card card = {}) {
    return announcementOf({kind, seat, value, card}, s);
  };
  // Mano at Seat::Top is said as Gusto, the third name, and the turned-up card is named because
  // trumpShown is set.
  QCOMPARE(said(GameEventKind::Dealt),
           "Ronda de 3 cartas, normal. Es mano Gusto. Triunfo: Sota de Copas.");
  s.deal.CardsThisDeal = 1;
  s.deal.DealTypeThisDeal = DealType::Oros;
  // In an Oros deal the trump said is As de Oros, even though turnedUpCard still holds the Copas
  // card.
  QCOMPARE(said(GameEventKind::Dealt),
           "Ronda de 1 carta, oros. Es mano Gusto. Triunfo: As de Oros.");
  s.deal.DealTypeThisDeal = DealType::Subastada;
  s.deal.trumpShown = false;  // named after the auction
  // An auction deal with trumpShown false names no trump.
  QCOMPARE(said(GameEventKind::Dealt), "Ronda de 1 carta, subastada. Es mano Gusto.");

  // Only the human is told it is their turn; the prompts are the table's own words.
  QCOMPARE(said(GameEventKind::BidRequested, Seat::Human), "Te toca apostar");
  // Requests addressed to a computer seat are silent.
  QCOMPARE(said(GameEventKind::BidRequested, Seat::Top), "");
  QCOMPARE(said(GameEventKind::CardRequested, Seat::Human), "Echa una carta");
  QCOMPARE(said(GameEventKind::CardRequested, Seat::Left), "");
  QCOMPARE(said(GameEventKind::CardRefused, Seat::Human, 2), "No es una carta válida.");

  // Seat::Right is said as Susto, the fourth name.
  QCOMPARE(said(GameEventKind::BidMade, Seat::Right, 2), "Susto pide 2");
  QCOMPARE(said(GameEventKind::TrumpNamed, Seat::Human, 0, {Suit::Espadas, kAsStrength}),
           "Ana elige triunfo: Espadas");
  QCOMPARE(said(GameEventKind::CardPlayed, Seat::Top, 1, {Suit::Oros, 8}),
           "Gusto juega el Rey de Oros");
  // The article follows the card named: el Rey, la Sota.
  QCOMPARE(said(GameEventKind::CardPlayed, Seat::Human, 2, {Suit::Bastos, 6}),
           "Ana juega la Sota de Bastos");
  QCOMPARE(said(GameEventKind::TrickWon, Seat::Human), "Ana gana la baza");
  // The scores in the panel's order: the human, then the seats in playing order.
  QCOMPARE(said(GameEventKind::DealScored),
           "Ronda puntuada. Ana 12, Susto 5, Gusto 0, Disgusto -3");
  QCOMPARE(said(GameEventKind::GameOver),
           "Fin de la partida. Ana 12, Susto 5, Gusto 0, Disgusto -3");
  // These kinds are never said, not even for the human seat.
  for (const auto kind : {GameEventKind::GameBegun, GameEventKind::DealAnnounced,
                          GameEventKind::TrumpRequested, GameEventKind::TrickCleared}) {
    QCOMPARE(said(kind, Seat::Human), "");
  }
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
