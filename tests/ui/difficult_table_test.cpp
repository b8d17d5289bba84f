// "Difícil" seats at the table: their searches run off the GUI thread, their answers go in
// as the step's input, and "Nuevo" and undo drop a search still running.
#include <QAction>
#include <QTest>

#include "players/difficult_player.h"
#include "ui/seat_search.h"
#include "ui/table_fixture.h"

using namespace vantrel;
using vantrel::testing::scheduleOf;
using vantrel::testing::TableFixture;
using vantrel::testing::TablePilot;

namespace {

void chooseLevel(TableFixture& t, OpponentLevel level) {
  Preferences preferences = t.window().preferences();
  preferences.level = level;
  t.window().setPreferences(preferences);
}

// A seven-card game with three Difícil computers, its first deal dealt.
void dealAtDificil(TableFixture& t) {
  chooseLevel(t, OpponentLevel::Dificil);
  t.begin(scheduleOf("0707", "NN"));
  QTest::mouseClick(t.continueButton(), Qt::LeftButton);
}

bool humanAsked(const TableFixture& t) {
  return t.humanMustBid() || t.humanMustPlay();
}

// Lets the table run until a seat is thinking; false if none starts.
bool untilSearching(TableFixture& t) {
  return TablePilot::runUntil([&] { return t.window().controller().searching(); }, 2000);
}

}  // namespace

class DifficultTableTest : public QObject {
  Q_OBJECT

 private slots:
  void theLevelAppliesFromTheNextGame();
  void aWholeGameWithThreeDifficultComputers();
  void undoDropsTheSearchRunning();
  void aRedoAfterUndoDecidesTheSame();
  void nuevoDropsTheSearchRunning();
  void theSeedStandsForWhereTheGameBegins();
};

void DifficultTableTest::theLevelAppliesFromTheNextGame() {
  TableFixture t(31);
  t.begin(scheduleOf("0404", "NN"));
  chooseLevel(t, OpponentLevel::Dificil);
  // The game already dealt keeps the specified players: nothing searches.
  bool searched = false;
  QObject::connect(&t.window().controller(), &GameController::inputApplied,
                   [&] { searched = searched || t.window().controller().searching(); });
  QTest::mouseClick(t.continueButton(), Qt::LeftButton);
  for (int i = 0; i < 200 && !searched; ++i) TablePilot::letTheTableRun();
  t.playUntilIdle();
  QVERIFY(!searched);
  t.begin(scheduleOf("0404", "NN"));
  QTest::mouseClick(t.continueButton(), Qt::LeftButton);
  QVERIFY(untilSearching(t));
}

void DifficultTableTest::aWholeGameWithThreeDifficultComputers() {
  TableFixture t(32);
  chooseLevel(t, OpponentLevel::Dificil);
  int answeredWhileSearching = 0;
  bool searched = false;
  QObject::connect(&t.window().controller(), &GameController::inputApplied, [&] {
    answeredWhileSearching += t.window().controller().searching() ? 1 : 0;
  });
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout,
                   [&] { searched = searched || t.window().controller().searching(); });
  watch.start(0);
  t.begin(scheduleOf("030303", "NNN"));
  QCOMPARE(t.playToTheEnd(), 3);
  QCOMPARE(t.state().phase, Phase::GameOver);
  QVERIFY(searched);
  QCOMPARE(answeredWhileSearching, 0);

  // The table's seed is the random source's where the game began.
  SeededRandom random(32);
  QCOMPARE(t.window().gameSeed(), searchSeedAt(random));
}

void DifficultTableTest::undoDropsTheSearchRunning() {
  TableFixture t(33);
  dealAtDificil(t);
  QVERIFY(TablePilot::runUntil([&] { return humanAsked(t); }, 10000));
  // The human's turns until one is followed by a computer's search, which is undone
  // before its answer comes.
  GameState before;
  for (int turn = 0; turn < 30; ++turn) {
    before = t.state();
    if (t.humanMustBid()) {
      t.clickFirstEnabledBid();
    } else {
      t.playFirstLegalCard();
    }
    if (untilSearching(t)) break;
    QVERIFY(TablePilot::runUntil([&] { return humanAsked(t); }, 10000));
  }
  QVERIFY(t.window().controller().searching());
  int inputs = 0;
  QObject::connect(&t.window().controller(), &GameController::inputApplied, [&] { ++inputs; });
  t.find<QAction>(QStringLiteral("undoItem"))->trigger();
  QCOMPARE(t.state(), before);
  QVERIFY(!t.window().controller().searching());
  for (int i = 0; i < 100; ++i) TablePilot::letTheTableRun();
  QCOMPARE(inputs, 1);  // the undo's own
  QCOMPARE(t.state(), before);
}

void DifficultTableTest::aRedoAfterUndoDecidesTheSame() {
  TableFixture t(35);
  dealAtDificil(t);
  const auto asked = [&] { return humanAsked(t); };
  QVERIFY(TablePilot::runUntil(asked, 10000));
  t.clickFirstEnabledBid();
  QVERIFY(TablePilot::runUntil(asked, 10000));
  const auto cardsPlayed = [](const GameState& s) {
    return s.trick.TricksPlayed * kSeats + s.trick.TurnPosition - 1;
  };
  const int before = cardsPlayed(t.state());
  const int card = t.playFirstLegalCard();
  QVERIFY(TablePilot::runUntil(asked, 10000));
  const GameState played = t.state();
  QVERIFY(cardsPlayed(played) > before + 1);  // the computers searched in between
  t.find<QAction>(QStringLiteral("undoItem"))->trigger();
  QVERIFY(t.humanMustPlay());
  testing::leftClick(t.card(card));
  QVERIFY(TablePilot::runUntil(asked, 10000));
  QCOMPARE(t.state(), played);
}

void DifficultTableTest::nuevoDropsTheSearchRunning() {
  TableFixture t(34);
  dealAtDificil(t);
  QVERIFY(untilSearching(t));
  int inputs = 0;
  QObject::connect(&t.window().controller(), &GameController::inputApplied, [&] { ++inputs; });
  t.chooseNewGame();
  QCOMPARE(inputs, 1);  // the new game's beginning
  QCOMPARE(t.state().phase, Phase::WaitingForDeal);
  const GameState begun = t.state();
  for (int i = 0; i < 100; ++i) TablePilot::letTheTableRun();
  QCOMPARE(inputs, 1);
  QCOMPARE(t.state(), begun);
  // And the new game plays on.
  QTest::mouseClick(t.continueButton(), Qt::LeftButton);
  QVERIFY(TablePilot::runUntil([&] { return humanAsked(t); }, 10000));
}

void DifficultTableTest::theSeedStandsForWhereTheGameBegins() {
  SeededRandom random(5);
  const std::uint64_t seed = searchSeedAt(random);
  QCOMPARE(searchSeedAt(random), seed);  // reading it draws nothing
  SeededRandom same(5);
  QCOMPARE(random.uniform(), same.uniform());
  QVERIFY(searchSeedAt(random) != seed);  // a game begun further on draws another
}

QTEST_MAIN(DifficultTableTest)
#include "difficult_table_test.moc"
