/*
 * Checks the main table window as a player meets it, through TableFixture. Each test builds its
 * own fixture with the same seed, so the window, its temporary settings folder and its fake
 * desktop start fresh and the deals repeat from run to run. Places are written in twips and
 * compared after conversion with px and pxRect, so the numbers read as the table's designed
 * layout. Tests that need a deal begin a short schedule, click the continue button and let the
 * fixture settle until the human must bid. Message boxes and their answers pass through the
 * fixture's desktop, whose recorded boxes the tests read back.
 */
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "engine/scoring.h"
#include "ui/control_look.h"
#include "ui/table_fixture.h"
#include "ui/table_view.h"

using namespace vantrel;
using vantrel::testing::TableFixture;

namespace {

// One fixed seed for every test, so any deal a test reaches is the same each run.
constexpr std::uint64_t kSeed = 20240611;

// Colours are read from the palette roles, which is what the table sets on its labels.
QColor background(const QWidget* w) {
  return w->palette().color(QPalette::Window);
}
QColor foreground(const QWidget* w) {
  return w->palette().color(QPalette::WindowText);
}

}  // namespace

// QTest runs the private slots in the order declared, and each _data slot feeds the slot of the
// same name without the suffix.
class TableWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void clientAreaAndWindow();
  void controlsAtTheirPlaces_data();
  void controlsAtTheirPlaces();
  void continueButtonCentredByTheOuterHeight();
  void hiddenUntilAGameIsSetUp();
  void panelRowsRunHumanThenPlayingOrder();
  void panelTextsAndColours();
  void startUpReadsTheSettings();
  void renamedPlayerShowsInAllThreeLabels();
  void eightLetterNamesAreNotCut();
  void trickWinnerInRed();
  void focusBoxSwallowsKeys();
  void bidButtonsAsTheEngineAsks();
  void revealGesture_data();
  void revealGesture();
  void menus();
  void messagesBreakLinesAtCarriageReturns();
  void closingEndsTheGame();
  void goesAwayWithAWindowOfTheFlowOpen();
};

// Equal minimum and maximum sizes fix the window's size, and the maximize button is dropped to
// match.
void TableWindowTest::clientAreaAndWindow() {
  TableFixture t(kSeed);
  QCOMPARE(t.window().table()->size(), QSize(640, 406));
  QCOMPARE(t.window().windowTitle(), QStringLiteral("Vantrel 2.2"));
  QCOMPARE(t.window().minimumSize(), t.window().maximumSize());
  QVERIFY(!(t.window().windowFlags() & Qt::WindowMaximizeButtonHint));
  QVERIFY(!t.window().windowIcon().isNull());
  // The menu bar lies above the client area.
  QCOMPARE(t.window().table()->y(), t.window().menuBar()->height());
}

// Each row becomes its own run of controlsAtTheirPlaces, with a fresh window.
void TableWindowTest::controlsAtTheirPlaces_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("twips");
  const auto row = [](const char* name, int left, int top, int width, int height) {
    QTest::newRow(name) << QString::fromLatin1(name) << QRect(left, top, width, height);
  };
  row("lblTapete", 0, 0, 7935, 6075);
  row("lblTriunfo", 120, 120, 1335, 1695);
  row("imgTriunfo", 240, 240, 1065, 1440);
  row("lblJugador0", 2985, 4200, 1335, 255);
  row("lblJugador3", 6480, 1920, 1335, 255);
  row("imgTrasera0", 360, 4440, 1065, 1440);
  row("lblMensaje", 2520, 3960, 3015, 255);
  row("cmdBazas0", 2160, 3480, 375, 375);
  row("cmdBazas10", 5760, 3480, 375, 375);
  row("txtFoco", 6480, 540, 315, 285);
  row("lblTexto0", 8040, 60, 1455, 195);
  row("lblNombre0", 8040, 360, 1125, 255);
  row("lblPuntos2", 8880, 1080, 615, 255);
  row("lblNombre21", 8040, 3480, 855, 255);
  row("lblPedidas3", 8880, 2760, 255, 255);
  row("lblHechas1", 9240, 3480, 255, 255);
  row("lblCartas", 8040, 4260, 495, 255);
  row("lblTipo", 8040, 4860, 1095, 255);
  row("lblMano", 8040, 5460, 1455, 255);
}

void TableWindowTest::controlsAtTheirPlaces() {
  QFETCH(QString, name);
  QFETCH(QRect, twips);
  TableFixture t(kSeed);
  // The rounding from twips to pixels is left to pxRect, so the test holds whatever factor it
  // uses.
  QCOMPARE(t.find(name)->geometry(),
           pxRect(twips.left(), twips.top(), twips.width(), twips.height()));
}

void TableWindowTest::continueButtonCentredByTheOuterHeight() {
  TableFixture t(kSeed);
  // (8100 - 3615) / 2, and (outer height - 555) / 2 - 360 with the menu bar counted.
  const int outer = 6090 + twips(t.window().menuBar()->height());
  // 2242 is (8100 − 3615) / 2 = 2242.5 cut to a whole number; the top moves with the platform's
  // menu bar height, which is converted back to twips first.
  QCOMPARE(t.continueButton()->geometry(), pxRect(2242, (outer - 555) / 2 - 360, 3615, 555));
}

void TableWindowTest::hiddenUntilAGameIsSetUp() {
  TableFixture t(kSeed);
  QStringList hidden{"imgTrasera0", "lblMensaje", "cmdContinuar", "txtFoco"};
  for (int i = 0; i < 4; ++i) {
    hidden << QStringLiteral("lblJugador%1").arg(i) << QStringLiteral("lblNombre%1").arg(i)
           << QStringLiteral("lblNombre2%1").arg(i);
  }
  for (int i = 0; i <= 10; ++i) hidden << QStringLiteral("cmdBazas%1").arg(i);
  for (int i = 0; i < 40; ++i) hidden << QStringLiteral("imgCarta%1").arg(i);
  // isHidden checks that each control was hidden itself, while the visible ones below need
  // isVisible, which also needs the window shown.
  for (const QString& name : hidden) QVERIFY2(t.find(name)->isHidden(), qPrintable(name));
  for (const char* name : {"lblTapete", "lblTriunfo", "imgTriunfo", "lblPuntos0", "lblCartas"}) {
    QVERIFY2(t.find(QString::fromLatin1(name))->isVisible(), name);
  }
}

void TableWindowTest::panelRowsRunHumanThenPlayingOrder() {
  TableFixture t(kSeed);
  for (const char* array : {"lblNombre", "lblPuntos", "lblNombre2", "lblPedidas", "lblHechas"}) {
    const auto y = [&](int i) {
      return t.find(QString::fromLatin1(array) + QString::number(i))->y();
    };
    // Rows run from the top as 0, 3, 2, 1 in every column of the panel.
    QVERIFY2(y(0) < y(3) && y(3) < y(2) && y(2) < y(1), array);
  }
}

void TableWindowTest::panelTextsAndColours() {
  TableFixture t(kSeed);
  const QStringList captions{"PUNTUACIÓN", "BAZAS",
                             "Cartas repartidas:", "Tipo de mano:", "Es mano:"};
  for (int i = 0; i < captions.size(); ++i) {
    QCOMPARE(t.label(QStringLiteral("lblTexto%1").arg(i))->text(), captions[i]);
  }
  QCOMPARE(t.label("lblTexto0")->font().bold(), true);
  // 8.25 points is the caption's designed size.
  QCOMPARE(t.label("lblTexto0")->font().pointSizeF(), 8.25);
  QCOMPARE(t.label("lblTexto2")->font().bold(), false);
  QCOMPARE(t.label("lblTexto2")->font().family(), QStringLiteral("DejaVu Sans"));
  QCOMPARE(background(t.label("lblTapete")), QColor(0, 128, 0));
  QCOMPARE(background(t.label("lblTriunfo")), QColor(0, 0, 0));
  QCOMPARE(background(t.label("lblPuntos1")), QColor(128, 255, 128));
  QCOMPARE(background(t.label("lblMano")), QColor(192, 192, 192));
  QCOMPARE(foreground(t.label("lblMensaje")), QColor(0, 255, 255));
  QCOMPARE(foreground(t.label("lblHechas2")), QColor(0, 0, 255));
  for (int i = 0; i < 4; ++i) {
    QVERIFY(t.label(QStringLiteral("lblPedidas%1").arg(i))->text().isEmpty());
    QVERIFY(t.label(QStringLiteral("lblHechas%1").arg(i))->text().isEmpty());
    QCOMPARE(foreground(t.label(QStringLiteral("lblNombre2%1").arg(i))),
             t.window().palette().color(QPalette::ButtonText));
  }
  // The two separators of the panel.
  QCOMPARE(t.find("Line10")->geometry(), QRect(px(8040), px(1860), px(9480) - px(8040) + 1, 1));
  QCOMPARE(t.find("Line11")->y(), px(3840));
}

void TableWindowTest::startUpReadsTheSettings() {
  TableFixture t(kSeed);
  // The first start writes the defaults back, so the file now exists beside the "program".
  QVERIFY(QFile::exists(QString::fromStdString(t.program().folder) + "vantrel.ini"));
  // Index 1 holds "Disgusto", the same name the fixture's setupOf gives seat 1.
  QCOMPARE(t.window().settingsValues().names[1], std::string("Disgusto"));
  // At start-up the reveal gesture is armed but the hands are not shown.
  QCOMPARE(t.state().table.RevealArmed, true);
  QCOMPARE(t.state().table.RevealHands, false);
  QCOMPARE(hasScores(t.state().game), false);
}

void TableWindowTest::renamedPlayerShowsInAllThreeLabels() {
  TableFixture t(kSeed);
  GameSetup setup = testing::setupOf(testing::scheduleOf("01", "N"));
  // Seat::Top is seat 2, so the three labels numbered 2 must show the new name and seat 0 keeps
  // its name.
  setup.names[Seat::Top] = "Pepa";
  t.window().beginGame(setup);
  for (const char* name : {"lblJugador2", "lblNombre2", "lblNombre22"}) {
    QCOMPARE(t.label(QString::fromLatin1(name))->text(), QStringLiteral("Pepa"));
    QVERIFY(t.label(QString::fromLatin1(name))->isVisible());
  }
  QCOMPARE(t.label("lblJugador0")->text(), QStringLiteral("Jugador"));
}

void TableWindowTest::eightLetterNamesAreNotCut() {
  TableFixture t(kSeed);
  GameSetup setup = testing::setupOf(testing::scheduleOf("01", "N"));
  setup.names = {"Mercedes", "Fernando", "Ana", "Leonardo"};
  t.window().beginGame(setup);
  // The panel's names are seen up to the score and bid columns.
  const int panel = px(8880) - px(8040);
  for (int i = 0; i < 4; ++i) {
    const struct {
      QString name;
      int visible;
    } labels[] = {{QStringLiteral("lblJugador%1").arg(i), px(1335)},
                  {QStringLiteral("lblNombre%1").arg(i), panel},
                  {QStringLiteral("lblNombre2%1").arg(i), panel}};
    for (const auto& l : labels) {
      QLabel* label = t.label(l.name);
      // The width is measured with the label's own font, so a name that was shrunk to fit passes
      // only if shrunk enough.
      QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= l.visible,
               qPrintable(l.name + " " + label->text()));
      QVERIFY(label->font().bold());
    }
  }
  // A name that fits keeps the panel's font.
  QCOMPARE(t.label("lblNombre2")->font(), look::boldFont());
}

void TableWindowTest::trickWinnerInRed() {
  TableFixture t(kSeed);
  // Only the second name column's label of the winning seat turns red; the others keep the
  // palette's button text colour.
  t.window().view().setTrickWinner(Seat::Top);
  const QColor buttonText = t.window().palette().color(QPalette::ButtonText);
  QCOMPARE(foreground(t.label("lblNombre22")), QColor(255, 0, 0));
  QCOMPARE(foreground(t.label("lblNombre20")), buttonText);
  t.window().view().setTrickWinner(std::nullopt);
  QCOMPARE(foreground(t.label("lblNombre22")), buttonText);
}

void TableWindowTest::focusBoxSwallowsKeys() {
  TableFixture t(kSeed);
  // Focus can only be checked once the window is active.
  QApplication::setActiveWindow(&t.window());
  QVERIFY(QTest::qWaitForWindowActive(&t.window()));
  t.begin(testing::scheduleOf("01", "N"));

  auto* focus = t.find<QLineEdit>("txtFoco");
  QVERIFY(focus->isVisible());
  QCOMPARE(focus->geometry(), QRect(t.continueButton()->pos(), QSize(1, 1)));
  QCOMPARE(QApplication::focusWidget(), focus);

  // Space and Return would press a default button and Tab would move the focus; the deal number
  // still at 0 shows none of them got through.
  for (int key : {int(Qt::Key_Space), int(Qt::Key_Return), int(Qt::Key_A), int(Qt::Key_Tab)}) {
    QTest::keyClick(focus, Qt::Key(key));
  }
  QVERIFY(focus->text().isEmpty());
  QCOMPARE(QApplication::focusWidget(), focus);
  QCOMPARE(t.state().game.CurrentDeal, 0);
  QVERIFY(t.continueButton()->isVisible());

  // The mouse still works: the deal starts and the focus box goes away.
  QTest::mouseClick(t.continueButton(), Qt::LeftButton);
  QCOMPARE(t.state().game.CurrentDeal, 1);
  QVERIFY(!t.continueButton()->isVisible());

  // The menu's shortcuts still work: F2 is "Nuevo", asked about since a game runs.
  t.settle();
  QVERIFY(t.humanMustBid());
  // F2 reaches the menu even with the focus box holding the focus.
  QTest::keyClick(focus, Qt::Key_F2);
  t.waitForTheWindows();
  QCOMPARE(t.desktop.boxes.back().text, QStringLiteral("Comenzar otra partida?"));
  // The deal number back at 0 shows the question was accepted and a new game was set up.
  QCOMPARE(t.state().game.CurrentDeal, 0);
  QVERIFY(!t.humanMustBid());
}

void TableWindowTest::bidButtonsAsTheEngineAsks() {
  TableFixture t(kSeed);
  // Six buttons from left 2925 with button 2 disabled; 2925 is what bidButtonsLeft(6) gives in the
  // layout tests.
  t.window().view().showBidButtons(6, 2925, 2);
  for (int k = 0; k <= 10; ++k) {
    QPushButton* b = t.bidButton(k);
    QCOMPARE(b->isVisible(), k < 6);
    if (k < 6) {
      // Each button is 375 twips right of the last, the same as its width, so they touch.
      QCOMPARE(b->geometry(), pxRect(2925 + 375 * k, 3480, 375, 375));
      QCOMPARE(b->isEnabled(), k != 2);
      QCOMPARE(b->text(), QString::number(k));
    }
  }
  // The focus box sits on the first bid button, as it sat on the continue button before the deal.
  QCOMPARE(t.find("txtFoco")->pos(), t.bidButton(0)->pos());
  t.window().view().hideBidButtons();
  QVERIFY(!t.bidButton(0)->isVisible());
}

void TableWindowTest::revealGesture_data() {
  QTest::addColumn<bool>("menuOpened");
  QTest::addColumn<int>("button");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QPoint>("at");
  QTest::addColumn<bool>("reveals");
  const int ctrl = Qt::ControlModifier;
  // (3, 3) is the top-left corner of the table, (12, 12) lies on the trump frame and (25, 5) is
  // just outside the corner.
  QTest::newRow("ctrl right in the corner")
      << false << int(Qt::RightButton) << ctrl << QPoint(3, 3) << true;
  QTest::newRow("on the trump frame")
      << false << int(Qt::RightButton) << ctrl << QPoint(12, 12) << true;
  QTest::newRow("after the menu opened")
      << true << int(Qt::RightButton) << ctrl << QPoint(3, 3) << false;
  QTest::newRow("without ctrl") << false << int(Qt::RightButton) << 0 << QPoint(3, 3) << false;
  QTest::newRow("left button") << false << int(Qt::LeftButton) << ctrl << QPoint(3, 3) << false;
  QTest::newRow("outside the corner")
      << false << int(Qt::RightButton) << ctrl << QPoint(25, 5) << false;
}

void TableWindowTest::revealGesture() {
  QFETCH(bool, menuOpened);
  QFETCH(int, button);
  QFETCH(int, modifiers);
  QFETCH(QPoint, at);
  QFETCH(bool, reveals);
  TableFixture t(kSeed);
  if (menuOpened) {
    auto* menu = t.find<QMenu>("MnuGame");
    // Opening and closing the game menu disarms the gesture for the rest of the session.
    menu->popup(t.window().mapToGlobal(QPoint(0, 0)));
    menu->hide();
    QVERIFY(!t.state().table.RevealArmed);
  }
  // The press lands on whatever lies at that point and reaches the table from there.
  QWidget* table = t.window().table();
  // childAt finds the topmost control at that point, so the press takes the real path from
  // whatever covers the corner.
  QWidget* target = table->childAt(at);
  QVERIFY(target);
  QTest::mousePress(target, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers),
                    target->mapFrom(table, at));
  QCOMPARE(t.state().table.RevealHands, reveals);
  // The trump frame turns bright green as the only sign on screen that the hands will be shown.
  QCOMPARE(background(t.label("lblTriunfo")), reveals ? QColor(0, 255, 0) : QColor(0, 0, 0));

  if (!reveals) return;
  // The next deal shows the computers' cards face up on the table, their backs hidden.
  t.begin(testing::scheduleOf("01", "N"));
  QTest::mouseClick(t.continueButton(), Qt::LeftButton);
  int facesOnTable = 0;
  for (int i = 0; i < 40; ++i) {
    // The card must lie wholly inside the table, not merely be visible somewhere.
    if (t.card(i)->isVisible() && table->rect().contains(t.card(i)->geometry())) ++facesOnTable;
  }
  QCOMPARE(facesOnTable, 4);
  for (int i = 1; i <= 3; ++i) {
    QVERIFY(t.label(QStringLiteral("imgTrasera%1").arg(i))->isHidden());
  }
}

void TableWindowTest::menus() {
  TableFixture t(kSeed);
  const struct {
    const char* name;
    const char* caption;
    // An empty key sequence means the item has no shortcut.
    QKeySequence shortcut;
  } items[] = {{"MnuNew", "Nuevo", QKeySequence(Qt::Key_F2)},
               {"MnuCartas", "Cartas jugadas", {}},
               {"MnuPuntos", "Puntos", {}},
               {"MnuComor", "Como jugar", QKeySequence(Qt::Key_F1)},
               {"MnuThanx", "Agradecimientos", {}},
               {"MnuZelvo", "Acreca de...", {}}};
  for (const auto& item : items) {
    auto* action = t.find<QAction>(QString::fromLatin1(item.name));
    QCOMPARE(action->text(), QString::fromUtf8(item.caption));
    QCOMPARE(action->shortcut(), item.shortcut);
  }
  QCOMPARE(t.find<QMenu>("MnuGame")->title(), QStringLiteral("Juego"));
  QCOMPARE(t.find<QMenu>("MnuHelpp")->title(), QStringLiteral("Ayuda"));

  // "Puntos" before any deal was scored.
  t.find<QAction>("MnuPuntos")->trigger();
  // With no scores the fake desktop gets an information box and no score sheet opens.
  QCOMPARE(t.desktop.boxes.size(), std::size_t{1});
  QCOMPARE(t.desktop.boxes[0].text, QStringLiteral("Aún no hay puntuación."));
  QCOMPARE(t.desktop.boxes[0].icon, Desktop::Icon::Information);
  QVERIFY(t.sheetsShown.empty());

  // "Cartas jugadas" opens the grid beside the table, modeless.
  t.find<QAction>("MnuCartas")->trigger();
  frmCartas& grid = t.window().playedCards();
  QVERIFY(grid.isVisible());
  QVERIFY(!grid.isModal());
  // The grid starts at or right of the window's frame unless the screen's right edge stopped it.
  QVERIFY(grid.x() >= t.window().frameGeometry().right() ||
          grid.frameGeometry().right() >= t.window().screen()->availableGeometry().right());

  // "Como jugar" writes the page beside the program and hands it to the desktop.
  t.find<QAction>("MnuComor")->trigger();
  // One page handed to the desktop to open.
  QCOMPARE(t.desktop.opened.size(), 1);
}

void TableWindowTest::messagesBreakLinesAtCarriageReturns() {
  TableFixture t(kSeed);
  bool closed = false;
  // The callback has already run when openMessage returns, which the next line relies on.
  t.window().openMessage("uno\r\rdos\r", Desktop::Icon::None, [&closed] { closed = true; });
  QVERIFY(closed);
  // Each carriage return becomes one line break, so "\r\r" leaves a blank line.
  QCOMPARE(t.desktop.boxes.back().text, QStringLiteral("uno\n\ndos\n"));
  QCOMPARE(t.desktop.boxes.back().buttons, Desktop::Buttons::Ok);
  QCOMPARE(t.desktop.boxes.back().icon, Desktop::Icon::None);

  // "Nuevo" asks first once a game runs; Cancel leaves the deal in progress untouched.
  t.begin(testing::scheduleOf("0303", "NN"));
  QTest::mouseClick(t.continueButton(), Qt::LeftButton);
  t.settle();
  QVERIFY(t.humanMustBid());
  const GameState before = t.state();
  // The single queued answer is Cancel for the "Nuevo" question.
  t.desktop.answers = {false};
  t.chooseNewGame();
  QCOMPARE(t.desktop.boxes.back().text, QStringLiteral("Comenzar otra partida?"));
  QCOMPARE(t.desktop.boxes.back().buttons, Desktop::Buttons::OkCancel);
  QCOMPARE(t.desktop.boxes.back().icon, Desktop::Icon::Question);
  // Cancel stops the flow before the set-up dialog: scores, hands and the deal number stay as
  // before.
  QVERIFY(!t.window().setupDialog().isVisible());
  QCOMPARE(t.state().game.ScoreLines, before.game.ScoreLines);
  QCOMPARE(t.state().deal.Hands, before.deal.Hands);
  QCOMPARE(t.state().game.CurrentDeal, 1);
  QVERIFY(t.humanMustBid());
  t.clickFirstEnabledBid();  // the deal goes on
  // A bid of -1 means none yet, so a value of at least 0 shows the click was taken.
  QVERIFY(t.state().deal.Bids[Seat::Human] >= 0);
}

void TableWindowTest::closingEndsTheGame() {
  TableFixture t(kSeed);
  int quits = 0;
  t.window().setQuitAction([&] { ++quits; });
  t.begin(testing::scheduleOf("0101", "NN"));
  QTest::mouseClick(t.continueButton(), Qt::LeftButton);
  t.settle();
  QVERIFY(t.humanMustBid());
  t.window().playedCards().showBeside(t.window());

  QVERIFY(t.window().close());
  // Closing calls the quit action once.
  QCOMPARE(quits, 1);
  QVERIFY(!t.window().isVisible());
  // Nothing of the abandoned deal answers any more, and nothing of it runs on.
  QCOMPARE(t.window().game().bid(Seat::Human, 0), InputResult::Ignored);
  QCOMPARE(t.state().deal.Bids[Seat::Human], -1);
  QCOMPARE(t.window().game().advance(), InputResult::Ignored);
  QCOMPARE(t.state().game.CurrentDeal, 1);
  const int bidsBefore = t.state().deal.BidTotal;
  // Fifty rounds of the event loop leave the bid total where it was, so no computer bid runs on.
  testing::TablePilot::letTheTableRun(50);
  QCOMPARE(t.state().deal.BidTotal, bidsBefore);
  QCOMPARE(t.state().phase, Phase::NoGame);
}

// The score sheet is still open when the table goes: its closing must not reach the
// table's parts already gone.
void TableWindowTest::goesAwayWithAWindowOfTheFlowOpen() {
  // Held by pointer so the fixture can be destroyed while the score sheet is still open.
  auto t = std::make_unique<TableFixture>(kSeed);
  t->begin(testing::scheduleOf("0101", "NN"));
  QTest::mouseClick(t->continueButton(), Qt::LeftButton);
  // Finishing the one-card deal gives a score, so "Puntos" opens the sheet instead of the
  // information box.
  t->playUntilIdle();
  t->find<QAction>("MnuPuntos")->trigger();
  // Checked straight after the trigger, before the fixture's timer can answer the sheet with
  // Escape.
  QVERIFY(QApplication::activeModalWidget() != nullptr);
  QVERIFY(t->window().controller().held());
  // The test passes if the destruction completes with the sheet still open.
  t.reset();
}

// The moc include is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TableWindowTest)
#include "table_window_test.moc"
