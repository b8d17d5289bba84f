// Whole games played through the table window, the human clicking like a player would.
#include <QFile>
#include <QRadioButton>
#include <QTest>

#include "engine/scoring.h"
#include "ui/score_line_reader.h"
#include "ui/table_fixture.h"
#include "ui/timing.h"

using namespace vantrel;
using vantrel::testing::TableFixture;

namespace {

constexpr std::uint64_t kSeed = 424242;
const QString kRanking = QStringLiteral("Fin de partida. Clasificación final:");

// The set-up dialog as a player fills it: a custom list of one "Subasta" block (four
// nine-card auction deals), then OK.
void customAuctionGame(frmConfig& dialog) {
  QTest::mouseClick(dialog.findChild<QRadioButton*>(QStringLiteral("optJuego3")), Qt::LeftButton);
  QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdJugada4")), Qt::LeftButton);
  QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
}

void pressOk(frmConfig& dialog) {
  QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
}

int rankingBoxes(const TableFixture& t) {
  int n = 0;
  for (const auto& box : t.desktop.boxes) n += box.text.startsWith(kRanking) ? 1 : 0;
  return n;
}

// Every deal's entries start from the totals of the line before and end on those of the
// line after.
void checkScoreLines(const std::vector<std::string>& lines, int deals) {
  QCOMPARE(lines.size(), static_cast<std::size_t>(deals + 2));
  QCOMPARE(lines.front(), std::string("   Jugador  Disgusto Gusto    Susto    "));
  for (std::size_t p = 0; p < 4; ++p) {
    int total = 0;
    for (int d = 1; d <= deals; ++d) {
      const auto entry =
          testing::sheetEntry(testing::sheetColumns(lines[static_cast<std::size_t>(d)])[p]);
      QVERIFY(entry.has_value());
      QCOMPARE(entry->before, total);
      total = entry->after;
    }
    QCOMPARE(testing::sheetColumns(lines.back())[p], std::to_string(total));
  }
  QCOMPARE(lines.back().substr(0, 3), std::string("   "));
}

}  // namespace

class GameFlowTest : public QObject {
  Q_OBJECT

 private slots:
  void wholeGameThroughTheWindow();
  void sameSeedSameGame();
  void newGameInTheMiddleOfADeal();
  void clicksDuringTheTrickPauseAreIgnored();
  void closingDuringTheTrickPause();
  void auctionMessageComesBeforeThePlay();
};

void GameFlowTest::wholeGameThroughTheWindow() {
  TableFixture t(kSeed);
  t.onSetupDialog = customAuctionGame;
  t.chooseNewGame();
  QCOMPARE(t.continueButton()->text(), QStringLiteral("Siguiente ronda: 9 carta(s). SUBASTADA."));
  QVERIFY(t.label("lblJugador0")->isVisible());

  // The settings of the custom game were saved beside the program.
  QFile ini(QString::fromStdString(t.program().folder) + "vantrel.ini");
  QVERIFY(ini.open(QIODevice::ReadOnly));
  const QByteArray saved = ini.readAll();
  QVERIFY(saved.contains("TIPO=3"));
  QVERIFY(saved.contains("JUGADA1=Subasta"));

  // One deal, then the score sheet from the menu, as the game stands.
  QTest::mouseClick(t.continueButton(), Qt::LeftButton);
  QCOMPARE(t.label("lblCartas")->text(), QStringLiteral("9"));
  QCOMPARE(t.label("lblTipo")->text(), QStringLiteral("SUBASTADA"));
  t.playUntilIdle();
  QCOMPARE(t.continueButton()->text(), QStringLiteral("Siguiente ronda: 9 carta(s). SUBASTADA."));
  t.find<QAction>("MnuPuntos")->trigger();
  QTRY_COMPARE(t.sheetsShown.size(), std::size_t{1});
  // The header and the four deals: the first scored, the second holding the totals.
  QCOMPARE(t.sheetsShown[0].size(), std::size_t{5});
  const ScoreGraph& midGame = t.graphsShown[0];
  QCOMPARE(midGame.gridX.size(), std::size_t{4});
  for (const Seat seat : kAllSeats) {
    QVERIFY(midGame.segments[0][seat].has_value());
    QVERIFY(!midGame.segments[1][seat].has_value());
  }

  QCOMPARE(t.playToTheEnd(), 3);
  QCOMPARE(rankingBoxes(t), 1);
  const auto& ranking = std::find_if(t.desktop.boxes.begin(), t.desktop.boxes.end(),
                                     [](const auto& box) { return box.text.startsWith(kRanking); });
  QVERIFY(ranking->text.startsWith(kRanking + "\n\n           1º.- "));
  QCOMPARE(ranking->icon, Desktop::Icon::None);
  for (const char* name : {"Jugador", "Disgusto", "Gusto", "Susto"}) {
    QVERIFY(ranking->text.contains(QString::fromLatin1(name)));
  }

  // The game's end opened the score sheet by itself, with the final totals.
  QCOMPARE(t.sheetsShown.size(), std::size_t{2});
  checkScoreLines(t.sheetsShown[1], 4);
  QCOMPARE(t.graphsShown[1].gridX.size(), std::size_t{4});
  for (const Seat seat : kAllSeats) {
    QCOMPARE(t.label(QStringLiteral("lblPuntos%1").arg(seatIndex(seat)))->text().toStdString(),
             testing::sheetColumns(t.sheetsShown[1].back())[seatIndex(seat)]);
  }
  QVERIFY(gameFinished(t.state()));
  QVERIFY(!t.continueButton()->isVisible());
  QVERIFY(!t.label("imgTriunfo")->isVisible());
  QVERIFY(t.label("lblMano")->text().isEmpty());
  QVERIFY(t.label("lblTipo")->text().isEmpty());
}

void GameFlowTest::sameSeedSameGame() {
  std::array<std::vector<std::string>, 2> games;
  for (auto& lines : games) {
    TableFixture t(kSeed);
    t.onSetupDialog = customAuctionGame;
    t.chooseNewGame();
    t.playToTheEnd();
    QCOMPARE(t.sheetsShown.size(), std::size_t{1});
    lines = t.sheetsShown[0];
  }
  QCOMPARE(games[0], games[1]);
}

int cardsOnTheTable(const GameState& s) {
  int n = 0;
  for (const Card& c : s.trick.TrickCards) n += c.suit != Suit::None ? 1 : 0;
  return n;
}

void GameFlowTest::newGameInTheMiddleOfADeal() {
  TableFixture t(kSeed + 1);
  t.onSetupDialog = customAuctionGame;
  t.chooseNewGame();
  t.onSetupDialog = pressOk;
  QTest::mouseClick(t.continueButton(), Qt::LeftButton);

  // "Nuevo" is chosen between two cards, while the table's event loop runs.
  int cardsAtNewGame = -1;
  QTimer watch;
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (cardsAtNewGame >= 0 || cardsOnTheTable(t.state()) == 0) return;
    cardsAtNewGame = cardsOnTheTable(t.state());
    t.chooseNewGame();
  });
  watch.start();
  t.playUntilIdle();
  watch.stop();
  QVERIFY(cardsAtNewGame > 0);
  QVERIFY(std::any_of(t.desktop.boxes.begin(), t.desktop.boxes.end(), [](const auto& box) {
    return box.text == QStringLiteral("Comenzar otra partida?");
  }));
  // The abandoned deal went no further: no more cards, tricks or announcements.
  const auto still = [&t] {
    return t.state().phase == Phase::WaitingForDeal && t.state().game.CurrentDeal == 0;
  };
  QVERIFY(still());
  const PerPosition<Card> trick = t.state().trick.TrickCards;
  testing::TablePilot::letTheTableRun(100);
  QVERIFY(still());
  QCOMPARE(t.state().trick.TrickCards, trick);
  QCOMPARE(hasScores(t.state().game), false);
  QVERIFY(t.continueButton()->isVisible());
  QCOMPARE(t.continueButton()->text(), QStringLiteral("Siguiente ronda: 9 carta(s). SUBASTADA."));
  QVERIFY(!t.humanMustBid());
  QVERIFY(!t.humanMustPlay());
  // The abandoned deal's backs are gone: the pool's backs are all hidden.
  for (int i = 1; i <= 3 * kMaxCardsPerPlayer; ++i) {
    QVERIFY(t.label(QStringLiteral("imgTrasera%1").arg(i))->isHidden());
  }
  for (int i = 0; i < 4; ++i) {
    QCOMPARE(t.label(QStringLiteral("lblPuntos%1").arg(i))->text(), QStringLiteral("0"));
  }

  // A card of the abandoned deal left on the table does nothing.
  for (int i = 0; i < kCardImages; ++i) {
    if (t.card(i)->isVisible()) QTest::mouseClick(t.card(i), Qt::LeftButton, {}, QPoint(5, 5));
  }
  testing::TablePilot::letTheTableRun(20);
  QVERIFY(still());

  // The new game plays through to its end.
  QCOMPARE(t.playToTheEnd(), 4);
  QCOMPARE(rankingBoxes(t), 1);
  QCOMPARE(t.sheetsShown.size(), std::size_t{1});
  checkScoreLines(t.sheetsShown[0], 4);
}

// While a finished trick lies on the table the controller's pause runs, and the human's
// clicks go nowhere; the menus still work. Then the game goes on by itself.
void GameFlowTest::clicksDuringTheTrickPauseAreIgnored() {
  QCOMPARE(kTrickPause, std::chrono::milliseconds{1500});
  TableFixture t(kSeed + 2, std::chrono::milliseconds{300});
  t.onSetupDialog = pressOk;
  t.chooseNewGame();
  int pauses = 0;
  while (t.continueButton()->isVisible() && pauses < 3) {
    QTest::mouseClick(t.continueButton(), Qt::LeftButton);
    for (int step = 0; step < 20000 && !t.pilot().idle(); ++step) {
      testing::TablePilot::letTheTableRun(1);
      if (t.window().controller().trickPauseRunning()) {
        ++pauses;
        QCOMPARE(t.state().phase, Phase::TrickComplete);
        const GameState before = t.state();
        // Every card of the hand, every bid button, the continue button.
        for (int i : t.pilot().handRow()) testing::leftClick(t.card(i));
        for (int k = 0; k <= 10; ++k) testing::leftClick(t.bidButton(k));
        testing::leftClick(t.continueButton());
        QCOMPARE(t.state().phase, Phase::TrickComplete);
        QCOMPARE(t.state().deal.Played, before.deal.Played);
        QCOMPARE(t.state().deal.Bids, before.deal.Bids);
        QCOMPARE(t.state().trick.TrickCards, before.trick.TrickCards);
        QVERIFY(!t.humanMustPlay());
        // The menus answer meanwhile.
        t.find<QAction>("MnuCartas")->trigger();
        QVERIFY(t.window().playedCards().isVisible());
        t.window().playedCards().hide();
        // The pause ends by itself and the trick is cleared.
        QTRY_VERIFY(!t.window().controller().trickPauseRunning());
        QTRY_VERIFY(t.state().phase != Phase::TrickComplete);
        QCOMPARE(cardsOnTheTable(t.state()) <= 1, true);
      } else if (t.humanMustBid()) {
        t.clickFirstEnabledBid();
      } else if (t.humanMustPlay()) {
        t.playFirstLegalCard();
      }
    }
  }
  QVERIFY(pauses > 0);
}

// Closing the table while a trick waits: the pause is dropped and nothing runs on.
void GameFlowTest::closingDuringTheTrickPause() {
  TableFixture t(kSeed + 3, std::chrono::milliseconds{200});
  int quits = 0;
  t.window().setQuitAction([&] { ++quits; });
  t.onSetupDialog = pressOk;
  t.chooseNewGame();
  QTest::mouseClick(t.continueButton(), Qt::LeftButton);
  for (int step = 0; step < 20000 && !t.window().controller().trickPauseRunning(); ++step) {
    testing::TablePilot::letTheTableRun(1);
    if (t.humanMustBid()) t.clickFirstEnabledBid();
    if (t.humanMustPlay()) t.playFirstLegalCard();
  }
  QVERIFY(t.window().controller().trickPauseRunning());
  QVERIFY(t.window().close());
  QCOMPARE(quits, 1);
  QVERIFY(!t.window().controller().trickPauseRunning());
  const PerPosition<Card> trick = t.state().trick.TrickCards;
  testing::TablePilot::letTheTableRun(400);
  QCOMPARE(t.state().phase, Phase::NoGame);
  QCOMPARE(t.state().trick.TrickCards, trick);
}

// A computer wins the auction and the human leads. While "... dice que pinta a
// ..." is on the screen, nothing of the play shows behind it: no "Echa una carta", no
// tricks won, no trump; all of it shows once the message is read.
void GameFlowTest::auctionMessageComesBeforeThePlay() {
  int seen = 0;
  for (std::uint64_t seed = kSeed; seed < kSeed + 40 && seen < 2; ++seed) {
    TableFixture t(seed);
    t.desktop.holdMessages = true;
    t.begin(testing::scheduleOf("09", "S"));
    QTest::mouseClick(t.continueButton(), Qt::LeftButton);
    // The human bids from the left until the auction's message is on the screen.
    for (int step = 0; step < 5000 && t.desktop.held.empty() && !t.humanMustPlay(); ++step) {
      testing::TablePilot::letTheTableRun();
      if (t.humanMustBid()) t.clickFirstEnabledBid();
    }
    if (t.desktop.held.empty()) continue;  // the human won the auction
    QVERIFY(t.desktop.boxes.back().text.contains(QStringLiteral(" dice que pinta a ")));
    testing::TablePilot::letTheTableRun(50);
    if (!(t.state().phase == Phase::Playing && t.state().trick.Turn == Seat::Human)) continue;
    ++seen;
    QCOMPARE(t.message(), QString());
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(t.label(QStringLiteral("lblHechas%1").arg(i))->text(), QString());
    }
    QVERIFY(!t.label("imgTriunfo")->isVisible());

    t.desktop.closeHeldMessages();
    t.settle();
    QVERIFY(t.humanMustPlay());
    QCOMPARE(t.message(), QStringLiteral("Echa una carta"));
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(t.label(QStringLiteral("lblHechas%1").arg(i))->text(), QStringLiteral("0"));
    }
    QVERIFY(t.label("imgTriunfo")->isVisible());
  }
  QVERIFY(seen > 0);
}

QTEST_MAIN(GameFlowTest)
#include "game_flow_test.moc"
