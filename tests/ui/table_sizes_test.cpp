// The table at each of its sizes, the computers' cards at a pace, and what the table tells
// the player: the winning card, the seat thinking, and why a card is refused.
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "ui/control_look.h"
#include "ui/preferences_dialog.h"
#include "ui/table_fixture.h"
#include "ui/table_layout.h"

using namespace vantrel;
using vantrel::testing::scheduleOf;
using vantrel::testing::TableFixture;
using vantrel::testing::TablePilot;

namespace {

constexpr std::uint64_t kSeed = 2323;

template <class Done>
bool runUntil(Done done) {
  return TablePilot::runUntil(done, 10000);
}

// Every control kept in twips stands at its twips times the factor, with its font.
void checkControls(QWidget* window, Scale scale) {
  int placed = 0;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window) continue;
    const QVariant twips = w->property(look::kTwipsProperty);
    if (twips.isValid()) {
      ++placed;
      const QRect r = twips.toRect();
      const QString name = w->objectName();
      if (name.startsWith(QStringLiteral("imgCarta")) ||
          name.startsWith(QStringLiteral("imgTrasera"))) {
        // Moved to the deal's places, which are checked apart.
        QVERIFY2(w->size() == scale.size(r.width(), r.height()), qPrintable(name));
      } else if (r.isEmpty()) {  // sized to its text
        QVERIFY2(w->pos() == scale.point(r.x(), r.y()), qPrintable(w->objectName()));
      } else {
        QVERIFY2(w->geometry() == scale.rect(r), qPrintable(w->objectName()));
      }
    }
    const QVariant points = w->property(look::kPointsProperty);
    if (points.isValid()) QCOMPARE(w->font().pointSizeF(), scale.points(points.toReal()));
  }
  QVERIFY(placed > 100);
}

bool marked(QLabel* name) {
  return name->palette().color(QPalette::WindowText) == QColor(Qt::white);
}

}  // namespace

class TableSizesTest : public QObject {
  Q_OBJECT

 private slots:
  void everyControlAtItsTwipsTimesTheFactor_data() {
    QTest::addColumn<int>("percent");
    for (int percent : kTablePercents) QTest::addRow("%d", percent) << percent;
  }

  void everyControlAtItsTwipsTimesTheFactor() {
    QFETCH(int, percent);
    TableFixture t(kSeed);
    t.begin(scheduleOf("0505", "NN"));
    QTest::mouseClick(t.continueButton(), Qt::LeftButton);
    t.settle();
    QVERIFY(t.humanMustBid());
    const QSize designedWindow = t.window().size();
    const QFont designedMenu = t.window().menuBar()->font();
    std::vector<qreal> menuPoints;
    for (QMenu* menu : t.window().menuBar()->findChildren<QMenu*>()) {
      menuPoints.push_back(menu->font().pointSizeF());
    }

    t.window().setTablePercent(percent);
    const Scale scale{percent};
    QCOMPARE(t.window().tablePercent(), percent);
    QCOMPARE(t.window().table()->size(), scale.size(kClientWidth, kClientHeight));
    checkControls(&t.window(), scale);
    QCOMPARE(t.window().menuBar()->font().pointSizeF(), scale.points(designedMenu.pointSizeF()));
    const auto menus = t.window().menuBar()->findChildren<QMenu*>();
    for (std::size_t i = 0; i < menuPoints.size(); ++i) {
      QCOMPARE(menus[static_cast<qsizetype>(i)]->font().pointSizeF(), scale.points(menuPoints[i]));
    }
    // The cards of the hand and the computers' backs at their places, drawn for their size.
    const DealState& deal = t.state().deal;
    for (int slot = 1; slot <= deal.CardsThisDeal; ++slot) {
      QLabel* card = t.card(CardImageIndex(deal.Hands[Seat::Human][slot]));
      const Twips at = handFacePosition(Seat::Human, slot, deal.CardsThisDeal, false);
      QCOMPARE(card->pos(), scale.point(at.left, at.top));
      QCOMPARE(card->size(), scale.size(kCardWidth, kCardHeight));
      QCOMPARE(card->pixmap().deviceIndependentSize().toSize(), card->size());
    }
    const Twips back = cardBackPosition(Seat::Top, 2, deal.CardsThisDeal, false);
    QCOMPARE(t.label(QStringLiteral("imgTrasera%1").arg(deal.CardsThisDeal + 2))->pos(),
             scale.point(back.left, back.top));
    // The game goes on at that size.
    t.clickFirstEnabledBid();
    t.settle();
    QVERIFY(t.humanMustPlay());
    t.playFirstLegalCard();

    // And back to the designed size, as it was.
    t.window().setTablePercent(100);
    QCOMPARE(t.window().size(), designedWindow);
    checkControls(&t.window(), Scale{});
  }

  // "Juego → Preferencias…": the size and the pace apply at once and are kept.
  void preferencesApplyAtOnce() {
    TableFixture t(kSeed + 4);
    t.begin(scheduleOf("0505", "NN"));
    t.find<QAction>(QStringLiteral("preferencesItem"))->trigger();
    auto* dialog = qobject_cast<PreferencesDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog != nullptr);
    dialog->findChild<QComboBox*>(QStringLiteral("cboTamano"))->setCurrentIndex(2);
    dialog->findChild<QComboBox*>(QStringLiteral("cboVelocidad"))->setCurrentIndex(3);
    dialog->findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->click();
    QCOMPARE(t.window().tablePercent(), 150);
    QCOMPARE(t.window().controller().pace(), 3);
    QVERIFY(!t.window().controller().held());
    const Preferences kept = LoadPreferences(t.program());
    QCOMPARE(kept.tableSize, TableSize::Percent150);
    QCOMPARE(kept.pace, 3);
  }

  // At a pace each computer seat thinks with its name marked, its card glides to the
  // cloth, and the table takes no card meanwhile.
  void computersCardsGlideAndTheTableWaits() {
    TableFixture t(kSeed + 1);
    t.window().setPace(1);
    t.begin(scheduleOf("0606", "NN"));
    QTest::mouseClick(t.continueButton(), Qt::LeftButton);
    t.settle();
    t.clickFirstEnabledBid();
    GameController& controller = t.window().controller();
    int gliding = 0;
    int thinking = 0;
    QObject::connect(&controller, &GameController::glideMoved, [&](double p) {
      if (p > 0 && p < 1) ++gliding;
    });
    QObject::connect(&controller, &GameController::thinking, [&](std::optional<Seat> seat) {
      if (!seat) return;
      ++thinking;
      QVERIFY(marked(t.label(QStringLiteral("lblJugador%1").arg(seatIndex(*seat)))));
    });
    // Play on until a computer's card is under way after the human's card.
    t.settle();
    QVERIFY(t.humanMustPlay());
    const GameState before = t.state();
    t.playFirstLegalCard();
    QVERIFY(runUntil([&] { return controller.moving(); }));
    const GameState moving = t.state();
    for (int i : t.handRow()) testing::leftClick(t.card(i));
    QCOMPARE(t.state(), moving);  // every click ignored
    QVERIFY(
        runUntil([&] { return !controller.moving() && (t.humanMustPlay() || t.pilot().idle()); }));
    QVERIFY(thinking > 0);
    QVERIFY(gliding > 0);
    for (const Seat seat : kComputerSeats) {
      QVERIFY(!marked(t.label(QStringLiteral("lblJugador%1").arg(seatIndex(seat)))));
    }
    QVERIFY(t.state() != before);
  }

  // Undo and "Nuevo" stop a move at once: nothing of it runs on.
  void undoAndNewStopAMoveAtOnce() {
    TableFixture t(kSeed + 2);
    t.window().setPace(3);
    t.begin(scheduleOf("0606", "NN"));
    QTest::mouseClick(t.continueButton(), Qt::LeftButton);
    t.settle();
    t.clickFirstEnabledBid();
    t.settle();
    QVERIFY(t.humanMustPlay());
    const GameState beforeCard = t.state();
    t.playFirstLegalCard();
    GameController& controller = t.window().controller();
    QVERIFY(runUntil([&] { return controller.moving(); }));
    t.find<QAction>(QStringLiteral("undoItem"))->trigger();
    QVERIFY(!controller.moving());
    QCOMPARE(t.state(), beforeCard);
    TablePilot::letTheTableRun(1000);
    QCOMPARE(t.state(), beforeCard);
    QVERIFY(t.humanMustPlay());

    t.playFirstLegalCard();
    QVERIFY(runUntil([&] { return controller.moving(); }));
    t.chooseNewGame();
    QVERIFY(!controller.moving());
    QCOMPARE(t.state().phase, Phase::WaitingForDeal);
  }

  // At a pace, the trick pause marks the card that took the trick; at the designed pace
  // the table looks as designed.
  void trickPauseMarksTheWinningCard() {
    TableFixture t(kSeed + 3, std::chrono::seconds(60));
    t.begin(scheduleOf("0505", "NN"));
    QTest::mouseClick(t.continueButton(), Qt::LeftButton);
    t.settle();
    t.clickFirstEnabledBid();
    t.settle();
    t.playFirstLegalCard();
    QVERIFY(runUntil([&] { return t.window().controller().trickPauseRunning(); }));
    const TrickState& trick = t.state().trick;
    int position = 1;
    while (seatAtPosition(trick.TrickLeader, position) != trick.winner) ++position;
    QLabel* winner = t.card(CardImageIndex(trick.TrickCards[position]));
    auto* frame = t.find<QWidget>(QStringLiteral("winnerFrame"));
    QVERIFY(!frame->isVisible());
    t.window().setPace(2);
    QVERIFY(frame->isVisible());
    QCOMPARE(frame->parentWidget(), winner);
    QCOMPARE(frame->size(), winner->size());
  }

  // A refused card keeps its message and adds, below it, the rule that refused it.
  void refusedCardTellsWhy() {
    int told = 0;
    for (std::uint64_t seed = kSeed + 10; seed < kSeed + 40 && told < 3; ++seed) {
      TableFixture t(seed);
      t.begin(scheduleOf("0808", "NN"), RuleOptions{true, false, false, (seed % 2) != 0});
      QTest::mouseClick(t.continueButton(), Qt::LeftButton);
      t.settle();
      t.clickFirstEnabledBid();
      t.settle();
      while (t.humanMustPlay()) {
        const GameState s = t.state();
        const Suit led = s.trick.LedSuit;
        bool holdsLed = false;
        for (int slot = 1; slot <= s.deal.CardsThisDeal; ++slot) {
          holdsLed |=
              !s.deal.Played[Seat::Human][slot] && s.deal.Hands[Seat::Human][slot].suit == led;
        }
        for (int slot = 1; slot <= s.deal.CardsThisDeal; ++slot) {
          if (s.deal.Played[Seat::Human][slot] || IsLegalPlay(s, Seat::Human, slot)) continue;
          const Card c = s.deal.Hands[Seat::Human][slot];
          const char* expected = holdsLed && c.suit != led ? "Hay que seguir el palo."
                                 : c.suit == led || c.suit == s.deal.TrumpSuit
                                     ? "Hay que superar la carta más alta."
                                     : "Hay que fallar con triunfo.";
          testing::leftClick(t.card(CardImageIndex(c)));
          QCOMPARE(t.message(), QStringLiteral("No es una carta válida."));
          QLabel* reason = t.label(QStringLiteral("lblMotivo"));
          QVERIFY(reason->isVisible());
          QCOMPARE(reason->text(), QString::fromUtf8(expected));
          ++told;
        }
        t.playFirstLegalCard();
        QVERIFY(!t.label(QStringLiteral("lblMotivo"))->isVisible());
        t.settle();
      }
    }
    QVERIFY(told >= 3);
  }
};

QTEST_MAIN(TableSizesTest)
#include "table_sizes_test.moc"
