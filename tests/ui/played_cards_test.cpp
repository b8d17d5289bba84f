/*
 * Checks the played-cards grid frmCartas: its fixed layout and colours, how mark and reset change
 * its cells, that Escape or Cerrar only hide it, and that during real play through TableFixture it
 * marks each card as it lands and clears for the next deal. The layout and marking tests build the
 * grid directly over a throwaway owner. The play tests take it from the fixture's main window, so
 * every mark there comes from the game itself. Colour checks read the palette's Window role, and
 * mark counts come from isMarked over every card index.
 */
#include <QTest>

#include "ui/table_fixture.h"

using namespace vantrel;
using vantrel::testing::TableFixture;

namespace {

QColor background(const QWidget* w) {
  return w->palette().color(QPalette::Window);
}

// Counts cells by asking isMarked for each index from 0 to kCardImages - 1, so it reflects the
// grid's own state rather than any colour.
int markedCells(const frmCartas& grid) {
  int n = 0;
  for (int i = 0; i < kCardImages; ++i) n += grid.isMarked(i) ? 1 : 0;
  return n;
}

}  // namespace

class PlayedCardsTest : public QObject {
  Q_OBJECT

 private slots:
  void layout();
  void markAndReset();
  void escapeAndCerrarHide();
  void followsTheDeal();
  void twosStayGreyWithoutThem();
};

void PlayedCardsTest::layout() {
  QWidget owner;
  frmCartas grid(&owner);
  QCOMPARE(grid.windowTitle(), QStringLiteral("Cartas jugadas."));
  QCOMPARE(grid.size(), pxSize(3345, 1860));
  // Without a close button or system menu, the ways of hiding the grid that this file exercises
  // are Escape and the Cerrar button.
  QVERIFY(!(grid.windowFlags() & Qt::WindowCloseButtonHint));
  QVERIFY(!(grid.windowFlags() & Qt::WindowSystemMenuHint));

  auto* header = grid.findChild<QLabel*>("lblCarta");
  QCOMPARE(header->text(), QStringLiteral("  1   2   3   4    5    6   7    J   Q   K"));
  QCOMPARE(header->geometry(), pxRect(840, 120, 2415, 255));

  const struct {
    const char* caption;
    QColor colour;
  } suits[] = {{"Bastos", {128, 255, 128}},
               {"Copas", {255, 128, 128}},
               {"Espadas", {128, 255, 255}},
               {"Oros", {255, 255, 128}}};
  // Each suit row sits 240 below the one before, so Oros (i = 3) is at y = 360 + 720 = 1080, the
  // same rows the cells use.
  for (int i = 0; i < 4; ++i) {
    auto* palo = grid.findChild<QLabel*>(QStringLiteral("lblPalo%1").arg(i));
    QCOMPARE(palo->text(), QString::fromLatin1(suits[i].caption));
    QCOMPARE(background(palo), suits[i].colour);
    QCOMPARE(palo->geometry(), pxRect(120, 360 + 240 * i, 735, 255));
  }
  // Cells run ten to a row from index 0, so cell i is in column i % 10 and row i / 10. Cell 27 is
  // at x = 840 + 240 x 7 = 2520 and y = 360 + 240 x 2 = 840, the Espadas row. The samples cover
  // both ends of a row and the last cell, and all of them are grey while unmarked.
  for (int i : {0, 9, 10, 27, 39}) {
    auto* cell = grid.findChild<QLabel*>(QStringLiteral("Labelfich%1").arg(i));
    QCOMPARE(cell->geometry(), pxRect(840 + 240 * (i % 10), 360 + 240 * (i / 10), 255, 255));
    QCOMPARE(background(cell), QColor(192, 192, 192));
  }
  auto* cerrar = grid.findChild<QPushButton*>("cmdCerrar");
  QCOMPARE(cerrar->text(), QStringLiteral("Cerrar"));
  QCOMPARE(cerrar->geometry(), pxRect(2280, 1440, 975, 375));
}

void PlayedCardsTest::markAndReset() {
  QWidget owner;
  frmCartas grid(&owner);
  grid.mark(12);
  grid.mark(39);
  QCOMPARE(markedCells(grid), 2);
  // A marked cell turns black, while its neighbour 13 keeps the unmarked grey.
  QCOMPARE(background(grid.findChild<QLabel*>("Labelfich12")), QColor(0, 0, 0));
  QCOMPARE(background(grid.findChild<QLabel*>("Labelfich13")), QColor(192, 192, 192));
  grid.reset();
  QCOMPARE(markedCells(grid), 0);
  QCOMPARE(background(grid.findChild<QLabel*>("Labelfich12")), QColor(192, 192, 192));
}

void PlayedCardsTest::escapeAndCerrarHide() {
  QWidget owner;
  // The owner is shown so that showBeside has a visible window to place the grid against.
  owner.show();
  frmCartas grid(&owner);
  grid.mark(5);
  auto* cerrar = grid.findChild<QPushButton*>("cmdCerrar");

  grid.showBeside(owner);
  QVERIFY(grid.isVisible());
  cerrar->setFocus();
  // Escape goes to the focused Cerrar button, not to the grid, and still hides the grid. The A key
  // afterwards shows that other keys leave it open.
  QTest::keyClick(cerrar, Qt::Key_Escape);
  QVERIFY(!grid.isVisible());

  grid.showBeside(owner);
  QTest::keyClick(&grid, Qt::Key_A);
  QVERIFY(grid.isVisible());
  QTest::mouseClick(cerrar, Qt::LeftButton);
  QVERIFY(!grid.isVisible());
  // Hiding keeps the cells.
  QVERIFY(grid.isMarked(5));
}

void PlayedCardsTest::followsTheDeal() {
  TableFixture t(7);
  t.begin(testing::scheduleOf("0303", "NN"));
  frmCartas& grid = t.window().playedCards();
  // The grid as the event loop first sees a card on the table: that one card is marked.
  int atFirstCard = -1;
  // A zero-interval timer fires on each pass of the event loop that playUntilIdle drives, so it
  // samples the grid between cards. The atFirstCard < 0 test keeps only the first sample taken
  // after TrickCards[1] holds a card. Expecting 1 means the grid marks a card when it lands, not
  // when its trick ends.
  QTimer watch;
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (atFirstCard < 0 && t.state().trick.TrickCards[1].suit != Suit::None)
      atFirstCard = markedCells(grid);
  });
  watch.start();
  QTest::mouseClick(t.continueButton(), Qt::LeftButton);
  t.playUntilIdle();
  watch.stop();
  QCOMPARE(atFirstCard, 1);
  QCOMPARE(markedCells(grid), 12);
  // The human's cards are marked as well.
  QVERIFY(t.handRow().empty());

  // The next Continuar click starts the following deal, and the grid is cleared for it.
  QTest::mouseClick(t.continueButton(), Qt::LeftButton);
  QCOMPARE(markedCells(grid), 0);
}

void PlayedCardsTest::twosStayGreyWithoutThem() {
  TableFixture t(11);
  t.begin(testing::scheduleOf("09090909", "NNNN"), RuleOptions{});
  frmCartas& grid = t.window().playedCards();
  int deals = 0;
  while (t.continueButton()->isVisible()) {
    QTest::mouseClick(t.continueButton(), Qt::LeftButton);
    t.playUntilIdle();
    ++deals;
    QCOMPARE(markedCells(grid), 36);
    // Indices 1, 11, 21 and 31 are column 1 of each suit row, which the header labels "2". The
    // four rows of ten less these four cells leave 36 marked after every deal under the default
    // RuleOptions.
    for (int two : {1, 11, 21, 31}) QVERIFY(!grid.isMarked(two));
  }
  QCOMPARE(deals, 4);
}

QTEST_MAIN(PlayedCardsTest)
#include "played_cards_test.moc"
