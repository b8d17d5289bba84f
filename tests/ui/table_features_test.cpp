// The table's added items: the hint, undo, the last trick, the record and its window, the
// accessible names and the line on the empty cloth, through the window as a player uses it.
#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

#include "engine/scoring.h"
#include "players/hint.h"
#include "settings/player_record.h"
#include "ui/card_names.h"
#include "ui/control_look.h"
#include "ui/last_trick.h"
#include "ui/preferences_dialog.h"
#include "ui/stats_window.h"
#include "ui/table_fixture.h"
#include "ui/table_layout.h"

using namespace vantrel;
using vantrel::testing::scheduleOf;
using vantrel::testing::TableFixture;
using vantrel::testing::TablePilot;

namespace {

constexpr std::uint64_t kSeed = 777;

QString accessibleName(QWidget* w) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  return a ? a->text(QAccessible::Name) : QString();
}

QAction* action(TableFixture& t, const char* name) {
  return t.find<QAction>(QString::fromLatin1(name));
}

// Lets the table run until `done` holds; false if it never does.
template <class Done>
bool runUntil(Done done, int tries = 3000) {
  for (int i = 0; i < tries; ++i) {
    if (done()) return true;
    TablePilot::letTheTableRun();
  }
  return done();
}

// The image index of the card in the human's hand slot.
int humanImage(const GameState& s, int slot) {
  return CardImageIndex(s.deal.Hands[Seat::Human][slot]);
}

}  // namespace

class TableFeaturesTest : public QObject {
  Q_OBJECT

 private slots:
  void menuItemsAfterTheGameItems();
  void hintMarksTheBidAndTheCardUntilTheNextInput();
  void undoTakesBackTheLastBidOrCard();
  void undoDuringTheTrickPauseRestoresThatTrick();
  void lastTrickWindow();
  void wholeGameRecordSurvivesARestartAndBorrarResetsIt();
  void abandonedGameRecordsItsDealsOnly();
  void accessibleNames();
  void clothLineOnlyWithoutAGame();
  void preferencesAreKeptAndTold();
};

void TableFeaturesTest::menuItemsAfterTheGameItems() {
  TableFixture t(kSeed);
  const QList<QAction*> items = t.find<QMenu>(QStringLiteral("MnuGame"))->actions();
  QStringList names;
  for (QAction* a : items) names << a->objectName();
  QCOMPARE(names, (QStringList{"MnuNew", "separa", "MnuCartas", "MnuPuntos", "separa2", "hintItem",
                               "undoItem", "lastTrickItem", "statisticsItem", "preferencesItem"}));
  QCOMPARE(action(t, "preferencesItem")->text(), QStringLiteral("Preferencias…"));
  QCOMPARE(action(t, "hintItem")->text(), QStringLiteral("Pista"));
  QCOMPARE(action(t, "hintItem")->shortcut(), QKeySequence(Qt::Key_F3));
  QCOMPARE(action(t, "undoItem")->text(), QStringLiteral("Deshacer"));
  QCOMPARE(action(t, "undoItem")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  QCOMPARE(action(t, "lastTrickItem")->text(), QStringLiteral("Última baza"));
  QCOMPARE(action(t, "statisticsItem")->text(), QStringLiteral("Estadísticas"));
  QCOMPARE(action(t, "preferencesItem")->text(), QStringLiteral("Preferencias…"));
  // Without a game only the record can be looked at.
  QVERIFY(!action(t, "hintItem")->isEnabled());
  QVERIFY(!action(t, "undoItem")->isEnabled());
  QVERIFY(!action(t, "lastTrickItem")->isEnabled());
  QVERIFY(action(t, "statisticsItem")->isEnabled());
}

void TableFeaturesTest::hintMarksTheBidAndTheCardUntilTheNextInput() {
  TableFixture t(kSeed);
  QApplication::setActiveWindow(&t.window());
  QVERIFY(QTest::qWaitForWindowActive(&t.window()));
  t.begin(scheduleOf("0606", "NN"));
  QTest::mouseClick(t.continueButton(), Qt::LeftButton);
  t.settle();
  QVERIFY(t.humanMustBid());
  QVERIFY(action(t, "hintItem")->isEnabled());
  const QColor plain = t.bidButton(0)->palette().color(QPalette::Button);

  // F3, though the focus box holds the keyboard.
  auto* focus = t.find<QLineEdit>(QStringLiteral("txtFoco"));
  QCOMPARE(QApplication::focusWidget(), focus);
  QTest::keyClick(focus, Qt::Key_F3);
  // The Difícil player's advice, drawn from the game's seed.
  const std::optional<int> bid = hintBestBid(t.state(), Seat::Human, t.window().gameSeed());
  QVERIFY(bid.has_value());
  for (int k = 0; k <= 6; ++k) {
    const bool marked = k == *bid;
    QCOMPARE(t.bidButton(k)->palette().color(QPalette::Button) == look::kYellow, marked);
    QCOMPARE(t.bidButton(k)->accessibleDescription() == QStringLiteral("Pista"), marked);
    QCOMPARE(t.bidButton(k)->font().bold(), marked);
  }
  QTest::mouseClick(t.bidButton(*bid), Qt::LeftButton);
  QCOMPARE(t.state().deal.Bids[Seat::Human], *bid);

  t.settle();
  QVERIFY(t.humanMustPlay());
  QVERIFY(action(t, "hintItem")->isEnabled());
  action(t, "hintItem")->trigger();
  const std::optional<int> slot = hintBestCard(t.state(), Seat::Human, t.window().gameSeed());
  QVERIFY(slot.has_value());
  const int hinted = humanImage(t.state(), *slot);
  const std::vector<int> row = t.handRow();  // the row keeps its places
  QCOMPARE(row.size(), std::size_t{6});
  auto* frame = t.find<QWidget>(QStringLiteral("hintFrame"));
  QVERIFY(frame->isVisible());
  QCOMPARE(frame->parentWidget(), t.card(hinted));
  QCOMPARE(frame->geometry(), t.card(hinted)->rect());
  QCOMPARE(t.card(hinted)->accessibleDescription(), QStringLiteral("Pista"));
  // The next input takes the mark away, even one the rules refuse.
  const int other = humanImage(t.state(), *slot == 1 ? 2 : 1);
  testing::leftClick(t.card(other));
  QVERIFY(!frame->isVisible());
  QVERIFY(t.card(hinted)->accessibleDescription().isEmpty());
  for (int k = 0; k <= 6; ++k) QCOMPARE(t.bidButton(k)->palette().color(QPalette::Button), plain);
}

void TableFeaturesTest::undoTakesBackTheLastBidOrCard() {
  TableFixture t(kSeed + 1);
  QApplication::setActiveWindow(&t.window());
  QVERIFY(QTest::qWaitForWindowActive(&t.window()));
  t.begin(scheduleOf("0505", "NN"));
  QVERIFY(!action(t, "undoItem")->isEnabled());
  QTest::mouseClick(t.continueButton(), Qt::LeftButton);
  t.settle();
  QVERIFY(t.humanMustBid());
  QVERIFY(!action(t, "undoItem")->isEnabled());  // nothing of the human's yet
  const GameState beforeBid = t.state();
  t.clickFirstEnabledBid();
  QVERIFY(action(t, "undoItem")->isEnabled());
  t.settle();
  // Ctrl+Z, though the focus box holds the keyboard and a text box has an undo of its own.
  auto* focus = t.find<QLineEdit>(QStringLiteral("txtFoco"));
  QCOMPARE(QApplication::focusWidget(), focus);
  QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(t.state(), beforeBid);
  QVERIFY(t.humanMustBid());
  QVERIFY(!action(t, "undoItem")->isEnabled());
  // Undone before the computers' pending steps ran: none of them runs afterwards.
  t.clickFirstEnabledBid();
  action(t, "undoItem")->trigger();
  TablePilot::letTheTableRun(20);
  QCOMPARE(t.state(), beforeBid);

  // A card, then the computers' answers after it: all taken back, the table drawn again.
  t.clickFirstEnabledBid();
  t.settle();
  QVERIFY(t.humanMustPlay());
  const GameState beforeCard = t.state();
  const std::vector<int> row = t.handRow();
  const int played = t.playFirstLegalCard();
  t.settle();
  action(t, "undoItem")->trigger();
  QCOMPARE(t.state(), beforeCard);
  QCOMPARE(t.handRow(), row);
  QVERIFY(t.humanMustPlay());
  QVERIFY(!t.find<frmCartas>(QStringLiteral("frmCartas"))->isMarked(played));
  // The deal then plays to its score; a scored deal cannot be undone.
  t.playUntilIdle();
  QVERIFY(!action(t, "undoItem")->isEnabled());
  const GameState scored = t.state();
  action(t, "undoItem")->trigger();
  QCOMPARE(t.state(), scored);
}

void TableFeaturesTest::undoDuringTheTrickPauseRestoresThatTrick() {
  TableFixture t(kSeed + 2, std::chrono::seconds(60));
  t.begin(scheduleOf("07", "N"));
  QTest::mouseClick(t.continueButton(), Qt::LeftButton);
  t.settle();
  t.clickFirstEnabledBid();
  t.settle();
  QVERIFY(t.humanMustPlay());
  const GameState beforeCard = t.state();
  const int played = t.playFirstLegalCard();
  QVERIFY(runUntil([&] { return t.window().controller().trickPauseRunning(); }));
  const GameState complete = t.state();

  action(t, "undoItem")->trigger();
  QVERIFY(!t.window().controller().trickPauseRunning());
  QCOMPARE(t.state(), beforeCard);
  QVERIFY(t.humanMustPlay());
  // The trick lies on the table as it did before the human's card.
  const TrickState& trick = t.state().trick;
  for (int position = 1; position <= 4; ++position) {
    const Card c = trick.TrickCards[position];
    if (c.suit == Suit::None) continue;
    const Twips at = trickPlace(seatAtPosition(trick.TrickLeader, position));
    QVERIFY(t.card(CardImageIndex(c))->isVisible());
    QCOMPARE(t.card(CardImageIndex(c))->pos(), QPoint(px(at.left), px(at.top)));
  }
  QCOMPARE(t.card(played)->y(), px(4440));
  // Nothing of the undone trick runs on.
  TablePilot::letTheTableRun(20);
  QCOMPARE(t.state(), beforeCard);
  // The same card again: the same trick, and its pause.
  testing::leftClick(t.card(played));
  QVERIFY(runUntil([&] { return t.window().controller().trickPauseRunning(); }));
  QCOMPARE(t.state(), complete);
}

void TableFeaturesTest::lastTrickWindow() {
  TableFixture t(kSeed + 3, std::chrono::seconds(60));
  t.begin(scheduleOf("04", "N"));
  QTest::mouseClick(t.continueButton(), Qt::LeftButton);
  t.settle();
  t.clickFirstEnabledBid();
  t.settle();
  QVERIFY(!action(t, "lastTrickItem")->isEnabled());
  t.playFirstLegalCard();
  QVERIFY(runUntil([&] { return t.window().controller().trickPauseRunning(); }));
  QVERIFY(action(t, "lastTrickItem")->isEnabled());
  const LastTrick last = t.window().game().lastTrick();
  QCOMPARE(last.winner, t.state().trick.winner);

  action(t, "lastTrickItem")->trigger();
  auto* window = qobject_cast<LastTrickWindow*>(QApplication::activeModalWidget());
  QVERIFY(window);
  QVERIFY(t.window().controller().held());
  const auto& names = t.state().players.names;
  for (int position = 1; position <= 4; ++position) {
    const Seat seat = seatAtPosition(last.leader, position);
    const QString name = QString::fromStdString(names[seat]);
    QCOMPARE(window->nameOf(seat)->text(), name);
    QCOMPARE(accessibleName(window->cardOf(seat)),
             cardName(last.cards[position]) + ", jugada por " + name);
  }
  QCOMPARE(window->winnerLine()->text(),
           "Gana la baza: " + QString::fromStdString(names[*last.winner]));
  QTest::keyClick(window, Qt::Key_Escape);
  QVERIFY(runUntil([&] { return QApplication::activeModalWidget() == nullptr; }));
  QVERIFY(!t.window().controller().held());
  QVERIFY(t.window().controller().trickPauseRunning());
}

void TableFeaturesTest::wholeGameRecordSurvivesARestartAndBorrarResetsIt() {
  TableFixture t(kSeed + 4);
  const ProgramPath program = t.program();
  t.begin(scheduleOf("010203", "NLO"));
  QCOMPARE(t.playToTheEnd(), 3);
  QVERIFY(gameFinished(t.state()));
  PlayerRecord expected;
  expected.gamesPlayed = 1;
  expected.dealsPlayed = 3;
  for (const auto& points : t.state().game.pointsByDeal)
    expected.exactBids += points[Seat::Human] > 0 ? 1 : 0;
  const auto& scores = t.state().players.scores;
  const int best = *std::max_element(scores.begin(), scores.end());
  expected.gamesWon = scores[Seat::Human] == best ? 1 : 0;  // a shared top score counts
  expected.bestScore = scores[Seat::Human];
  QCOMPARE(LoadPlayerRecord(program), expected);

  // Another game of the same run adds to it; the best score is the higher.
  t.begin(scheduleOf("01", "N"));
  t.playToTheEnd();
  const auto& again = t.state().players.scores;
  const int bestAgain = *std::max_element(again.begin(), again.end());
  expected.gamesPlayed = 2;
  expected.dealsPlayed = 4;
  expected.exactBids += t.state().game.pointsByDeal[0][Seat::Human] > 0 ? 1 : 0;
  expected.gamesWon += again[Seat::Human] == bestAgain ? 1 : 0;
  expected.bestScore = std::max(*expected.bestScore, again[Seat::Human]);
  QCOMPARE(LoadPlayerRecord(program), expected);

  // A restart: a new table over the same files shows the record from its menu.
  testing::FakeDesktop desktop;
  SeededRandom random(1);
  frmMain restarted(desktop, random, program, std::chrono::milliseconds{0});
  restarted.setQuitAction([] {});
  restarted.show();
  restarted.findChild<QAction*>(QStringLiteral("statisticsItem"))->trigger();
  auto* stats = qobject_cast<StatsWindow*>(QApplication::activeModalWidget());
  QVERIFY(stats);
  QCOMPARE(stats->record(), expected);
  QCOMPARE(stats->findChild<QLabel*>(QStringLiteral("lblValor0"))->text(), QStringLiteral("2"));
  QVERIFY(restarted.controller().held());

  // "Borrar", then "Sí".
  QTest::mouseClick(stats->clearButton(), Qt::LeftButton);
  QVERIFY(stats->confirmation());
  QTest::mouseClick(stats->confirmation()->findChild<QPushButton*>(QStringLiteral("cmdSi")),
                    Qt::LeftButton);
  QVERIFY(runUntil([&] { return stats->confirmation() == nullptr; }));
  QCOMPARE(LoadPlayerRecord(program), PlayerRecord{});
  QCOMPARE(stats->findChild<QLabel*>(QStringLiteral("lblValor0"))->text(), QStringLiteral("0"));
  QTest::keyClick(stats, Qt::Key_Escape);
  QVERIFY(runUntil([&] { return !restarted.controller().held(); }));
}

void TableFeaturesTest::abandonedGameRecordsItsDealsOnly() {
  TableFixture t(kSeed + 5);
  t.begin(scheduleOf("0203", "NN"));
  QTest::mouseClick(t.continueButton(), Qt::LeftButton);
  t.playUntilIdle();
  const bool exact = t.state().game.pointsByDeal[0][Seat::Human] > 0;
  QCOMPARE(LoadPlayerRecord(t.program()), PlayerRecord{});  // nothing until the game ends
  t.chooseNewGame();                                        // "Nuevo" mid-game
  PlayerRecord expected;
  expected.dealsPlayed = 1;
  expected.exactBids = exact ? 1 : 0;
  QCOMPARE(LoadPlayerRecord(t.program()), expected);
  // A deal of the new game, then the table closes: the game waits in its save and counts
  // when it ends.
  QTest::mouseClick(t.continueButton(), Qt::LeftButton);
  t.playUntilIdle();
  t.window().setQuitAction([] {});
  t.window().close();
  QCOMPARE(LoadPlayerRecord(t.program()), expected);
}

void TableFeaturesTest::accessibleNames() {
  TableFixture t(kSeed + 6);
  // Before a game: the bid buttons and a back already say what they are.
  QCOMPARE(accessibleName(t.bidButton(3)), QStringLiteral("Apostar 3"));
  QCOMPARE(accessibleName(t.find(QStringLiteral("imgTrasera0"))),
           QStringLiteral("Carta boca abajo"));
  QVERIFY(accessibleName(t.label("lblPuntos0")).isEmpty());

  t.begin(scheduleOf("0505", "NC"));
  QTest::mouseClick(t.continueButton(), Qt::LeftButton);
  t.settle();
  const GameState& s = t.state();
  const auto name = [&](Seat seat) { return QString::fromStdString(s.players.names[seat]); };
  struct Case {
    QWidget* widget;
    QString expected;
  };
  std::vector<Case> cases{
      {t.bidButton(0), "Apostar 0"},
      {t.bidButton(5), "Apostar 5"},
      {t.find(QStringLiteral("imgTrasera1")), "Carta boca abajo"},
      {t.find(QStringLiteral("imgTrasera15")), "Carta boca abajo"},
      {t.label("lblPuntos0"), "Puntos de Jugador: 0"},
      {t.label("lblPuntos1"), "Puntos de Disgusto: 0"},
      {t.label("lblCartas"), "Cartas repartidas: 5"},
      {t.label("lblTipo"), "Tipo de mano: NORMAL"},
      {t.label("lblMano"), "Es mano: " + name(s.game.Mano)},
      {t.label("imgTriunfo"), "Triunfo: " + cardName(s.deal.turnedUpCard)},
  };
  for (int slot = 1; slot <= 5; ++slot) {
    const Card human = s.deal.Hands[Seat::Human][slot];
    const Card computer = s.deal.Hands[Seat::Top][slot];
    cases.push_back({t.card(CardImageIndex(human)), cardName(human)});
    // A computer's face waits off the table and must not read its card out.
    cases.push_back({t.card(CardImageIndex(computer)), QString()});
  }
  for (const Seat seat : kAllSeats) {
    const int bid = s.deal.Bids[seat];
    cases.push_back(
        {t.label(QStringLiteral("lblPedidas%1").arg(seatIndex(seat))),
         bid < 0 ? QString() : "Bazas pedidas por " + name(seat) + ": " + QString::number(bid)});
  }
  for (const Case& c : cases) {
    QCOMPARE(accessibleName(c.widget), c.expected);
  }
  QCOMPARE(cardName(Card{Suit::Oros, kAsStrength}), QStringLiteral("As de Oros"));
  QCOMPARE(cardName(Card{Suit::Copas, 1}), QStringLiteral("Dos de Copas"));
  QCOMPARE(cardName(Card{Suit::Bastos, 7}), QStringLiteral("Caballo de Bastos"));

  // The blind deal's trump is not named while it is hidden.
  t.playUntilIdle();
  QTest::mouseClick(t.continueButton(), Qt::LeftButton);
  t.settle();
  QVERIFY(t.humanMustBid());
  QCOMPARE(t.state().deal.DealTypeThisDeal, DealType::Ciega);
  QVERIFY(accessibleName(t.label("imgTriunfo")).isEmpty());
}

void TableFeaturesTest::clothLineOnlyWithoutAGame() {
  TableFixture t(kSeed + 7);
  QLabel* line = t.label("startLine");
  QVERIFY(line->isVisible());
  QCOMPARE(line->text(), QStringLiteral("Juego → Nuevo (F2) para empezar"));
  t.begin(scheduleOf("01", "N"));
  QVERIFY(!line->isVisible());
  QTest::mouseClick(t.continueButton(), Qt::LeftButton);
  t.settle();
  QVERIFY(!line->isVisible());
  t.playUntilIdle();
  QVERIFY(runUntil([&] { return !t.window().controller().held(); }));
  QCOMPARE(t.state().phase, Phase::GameOver);
  QVERIFY(line->isVisible());
}

// The window holds the game while it is open; "Aceptar" keeps the choice in the file and
// tells the table, and a restart reads it back.
void TableFeaturesTest::preferencesAreKeptAndTold() {
  TableFixture t(kSeed + 6);
  QList<Preferences> told;
  connect(&t.window(), &frmMain::preferencesChanged, this,
          [&](const Preferences& p) { told << p; });
  action(t, "preferencesItem")->trigger();
  auto* dialog = qobject_cast<PreferencesDialog*>(QApplication::activeModalWidget());
  QVERIFY(dialog);
  QVERIFY(t.window().controller().held());
  QCOMPARE(dialog->chosen(), Preferences{});
  QTest::keyClick(dialog, Qt::Key_Escape);
  QVERIFY(runUntil([&] { return QApplication::activeModalWidget() == nullptr; }));
  QVERIFY(!t.window().controller().held());
  QVERIFY(told.isEmpty());

  Preferences wanted;
  wanted.level = OpponentLevel::Dificil;
  wanted.pace = 2;
  t.window().setPreferences(wanted);
  QCOMPARE(told, QList<Preferences>{wanted});
  QCOMPARE(LoadPreferences(t.program()), wanted);
  QCOMPARE(t.window().preferences(), wanted);
}

QTEST_MAIN(TableFeaturesTest)
#include "table_features_test.moc"
