/*
 * Tests the frmPalo trump chooser: its geometry and text at the designed size, that each suit
 * picture, taken by screen position, reports its suit once and hides the window, and that Escape
 * and close leave it open so a suit must be picked. The helper buttonsFromLeft maps a position to
 * a button for every test. The last test drives whole one-card auctions through TableFixture until
 * the human wins one, then checks the chosen suit is the deal's trump and that the trump label
 * shows the matching card face.
 */
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <optional>
#include <vector>

#include "ui/card_art.h"
#include "ui/table_fixture.h"

using namespace vantrel;
using vantrel::testing::TableFixture;

namespace {

// The suit buttons as the player sees them, left to right.
std::vector<QToolButton*> buttonsFromLeft(const frmPalo& chooser) {
  // Buttons are found by object name and then reordered by x, because name order is not screen
  // order: cmdPalo3 stands at 1440 twips and cmdPalo2 at 2040, so cmdPalo3 is third from the left.
  std::vector<QToolButton*> buttons;
  for (int i = 0; i < 4; ++i) {
    buttons.push_back(chooser.findChild<QToolButton*>(QStringLiteral("cmdPalo%1").arg(i)));
  }
  std::sort(buttons.begin(), buttons.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
  return buttons;
}

}  // namespace

class TrumpChooserTest : public QObject {
  Q_OBJECT

 private slots:
  void layout();
  void pictureChoosesItsSuit_data();
  void pictureChoosesItsSuit();
  void escapeAndCloseDoNotDismiss();
  void chosenSuitIsTheTrump_data();
  void chosenSuitIsTheTrump();
};

void TrumpChooserTest::layout() {
  QWidget owner;
  frmPalo chooser(&owner);
  QCOMPARE(chooser.windowTitle(), QStringLiteral(" "));
  QCOMPARE(chooser.size(), pxSize(2745, 1410));
  QVERIFY(!(chooser.windowFlags() & Qt::WindowCloseButtonHint));
  auto* text = chooser.findChild<QLabel*>("lblTexto");
  QCOMPARE(text->text(),
           QStringLiteral("Has hecho la mayor apuesta. Selecciona el palo de triunfo:"));
  QCOMPARE(text->pos(), pxPoint(240, 120));
  QCOMPARE(text->width(), px(2295));
  // Its three lines fit above the buttons.
  QVERIFY(text->heightForWidth(text->width()) <= text->height());
  QVERIFY(text->geometry().bottom() < px(720));
  // Indexed by object name, not by position, so cmdPalo2 and cmdPalo3 have their lefts swapped
  // relative to screen order.
  const std::array<int, 4> lefts{240, 840, 2040, 1440};
  for (int i = 0; i < 4; ++i) {
    auto* b = chooser.findChild<QToolButton*>(QStringLiteral("cmdPalo%1").arg(i));
    QCOMPARE(b->geometry(), pxRect(lefts[static_cast<std::size_t>(i)], 720, 495, 495));
    QVERIFY(!b->icon().isNull());
  }
}

void TrumpChooserTest::pictureChoosesItsSuit_data() {
  QTest::addColumn<int>("fromLeft");
  QTest::addColumn<int>("suit");
  QTest::newRow("first: Bastos") << 0 << int(Suit::Bastos);
  QTest::newRow("second: Copas") << 1 << int(Suit::Copas);
  QTest::newRow("third: Oros") << 2 << int(Suit::Oros);
  QTest::newRow("fourth: Espadas") << 3 << int(Suit::Espadas);
}

void TrumpChooserTest::pictureChoosesItsSuit() {
  QFETCH(int, fromLeft);
  QFETCH(int, suit);
  QWidget owner;
  owner.show();
  frmPalo chooser(&owner);
  std::optional<Suit> chosen;
  chooser.ask([&chosen](Suit s) { chosen = s; });
  QVERIFY(chooser.isVisible());
  QVERIFY(chooser.isModal());
  QVERIFY(!chosen);
  // fromLeft picks the button by on-screen position, so each row checks which suit the picture the
  // player sees stands for.
  QTest::mouseClick(buttonsFromLeft(chooser)[static_cast<std::size_t>(fromLeft)], Qt::LeftButton);
  QVERIFY(chosen);
  QCOMPARE(int(*chosen), suit);
  QVERIFY(!chooser.isVisible());
}

void TrumpChooserTest::escapeAndCloseDoNotDismiss() {
  QWidget owner;
  owner.show();
  frmPalo chooser(&owner);
  std::vector<Suit> chosen;
  chooser.ask([&chosen](Suit s) { chosen.push_back(s); });
  // Escape is sent both to the dialog and to a button, which has keyboard focus there, and close()
  // is tried as well; none of them may hide the window or call the callback.
  QTest::keyClick(&chooser, Qt::Key_Escape);
  QTest::keyClick(buttonsFromLeft(chooser)[1], Qt::Key_Escape);
  chooser.close();
  QVERIFY(chooser.isVisible());
  QVERIFY(chosen.empty());
  QTest::mouseClick(buttonsFromLeft(chooser)[3], Qt::LeftButton);
  QCOMPARE(chosen, std::vector<Suit>{Suit::Espadas});

  // Created once: a second auction shows the same window again.
  chooser.ask([&chosen](Suit s) { chosen.push_back(s); });
  QTest::mouseClick(buttonsFromLeft(chooser)[0], Qt::LeftButton);
  // The second ask's callback appends to the same vector, so both answers appear in order.
  QCOMPARE(chosen, (std::vector<Suit>{Suit::Espadas, Suit::Bastos}));
}

void TrumpChooserTest::chosenSuitIsTheTrump_data() {
  QTest::addColumn<int>("fromLeft");
  QTest::addColumn<int>("suit");
  QTest::newRow("Copas") << 1 << int(Suit::Copas);
  QTest::newRow("Oros") << 2 << int(Suit::Oros);
}

void TrumpChooserTest::chosenSuitIsTheTrump() {
  QFETCH(int, fromLeft);
  QFETCH(int, suit);
  // One-card auctions until the human, bidding as high as allowed, wins one.
  TableFixture t(3);
  t.trumpButtonFromLeft = fromLeft;
  t.begin(testing::scheduleOf(QString("01").repeated(40).toStdString(), std::string(40, 'S')));
  // At most 40 deals are tried, and the loop stops as soon as the chooser has been answered.
  for (int deal = 0; deal < 40 && t.trumpChoices == 0; ++deal) {
    QTest::mouseClick(t.continueButton(), Qt::LeftButton);
    t.settle();
    QVERIFY(t.humanMustBid());
    // Bid button 1 when it is enabled, otherwise button 0, so the human always bids the highest a
    // one-card deal allows.
    QTest::mouseClick(t.bidButton(1)->isEnabled() ? t.bidButton(1) : t.bidButton(0),
                      Qt::LeftButton);
    t.settle();
    // The loop breaks before playUntilIdle so the state is checked right after the choice, before
    // the deal is played out.
    if (t.trumpChoices > 0) break;
    t.playUntilIdle();
  }
  QCOMPARE(t.trumpChoices, 1);
  QCOMPARE(int(t.state().deal.TrumpSuit), suit);
  QCOMPARE(int(t.state().deal.PreferredTrump[Seat::Human]), suit);
  QLabel* trump = t.label("imgTriunfo");
  QVERIFY(trump->isVisible());
  // Ten card images per suit, counted from a suit value of 1: a suit of 2 gives image 10, a suit
  // of 3 gives 20.
  const int as = (suit - 1) * 10;
  // The As's face, as its card picture shows it once drawn.
  QCOMPARE(trump->pixmap().toImage(), CardArt::face(as, trump->devicePixelRatioF()).toImage());
}

QTEST_MAIN(TrumpChooserTest)
#include "trump_chooser_test.moc"
