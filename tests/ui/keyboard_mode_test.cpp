// The table by keys: as specified while the keyboard mode is off, a whole deal without
// the mouse while it is on.
#include <QAccessible>
#include <QApplication>
#include <QtTest>

#include "ui/card_access.h"
#include "ui/table_fixture.h"

using namespace vantrel;
using vantrel::testing::TableFixture;

namespace {

QWidget* focused(TableFixture& t) {
  return t.window().focusWidget();
}

void press(TableFixture& t, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* at = focused(t);
  QVERIFY2(at != nullptr, "nothing has the focus");
  QTest::keyClick(at, static_cast<Qt::Key>(key), modifiers);
  t.settle();
}

// Three-card deals, each seat bidding in turn.
Schedule threeCardDeals() {
  return testing::scheduleOf("030303", "NNN");
}

void keyboardOn(TableFixture& t) {
  Preferences chosen = t.window().preferences();
  chosen.keyboard = true;
  t.window().setPreferences(chosen);
}

void activate(TableFixture& t) {
  QApplication::setActiveWindow(&t.window());
  QVERIFY(QTest::qWaitForWindowActive(&t.window()));
}

// The keyboard mode on, a game begun and its first deal dealt by Enter.
void dealByKeys(TableFixture& t) {
  keyboardOn(t);
  activate(t);
  t.begin(threeCardDeals());
  t.settle();
  QCOMPARE(focused(t), t.continueButton());
  press(t, Qt::Key_Return);
}

}  // namespace

class KeyboardModeTest : public QObject {
  Q_OBJECT

 private slots:
  void keysDoNothingWithoutThePreference();
  void enterContinuesAndTheBidsTakeTheFocus();
  void theHandIsPlayedByKeys();
  void tabGoesFromGroupToGroup();
  void handCardsAsAScreenReaderFindsThem();
};

void KeyboardModeTest::keysDoNothingWithoutThePreference() {
  TableFixture t(5);
  activate(t);
  t.begin(threeCardDeals());
  t.settle();
  QVERIFY(t.continueButton()->isVisible());
  QCOMPARE(focused(t), t.find<QWidget>(QStringLiteral("txtFoco")));
  for (const int key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Right, Qt::Key_1, Qt::Key_Tab}) {
    press(t, key);
  }
  QCOMPARE(t.state().phase, Phase::WaitingForDeal);

  QTest::mouseClick(t.continueButton(), Qt::LeftButton);
  t.settle();
  QVERIFY(t.humanMustBid());
  const GameState before = t.state();
  for (const int key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Left, Qt::Key_Right, Qt::Key_0,
                        Qt::Key_1, Qt::Key_Tab, Qt::Key_Enter}) {
    press(t, key);
  }
  QVERIFY(t.state() == before);
  QCOMPARE(focused(t), t.find<QWidget>(QStringLiteral("txtFoco")));
  // No card takes the focus, nor shows a mark for it.
  for (const int image : t.handRow()) QCOMPARE(t.card(image)->focusPolicy(), Qt::NoFocus);
}

void KeyboardModeTest::enterContinuesAndTheBidsTakeTheFocus() {
  TableFixture t(5);
  keyboardOn(t);
  activate(t);
  t.begin(threeCardDeals());
  t.settle();
  QCOMPARE(focused(t), t.continueButton());
  QVERIFY(!t.find<QWidget>(QStringLiteral("txtFoco"))->isVisible());
  press(t, Qt::Key_Return);
  QVERIFY(t.humanMustBid());

  // The focus starts on the first bid the player may make, and moves along the row.
  std::vector<int> open;
  for (int k = 0; k <= 3; ++k) {
    if (t.bidButton(k)->isVisible() && t.bidButton(k)->isEnabled()) open.push_back(k);
  }
  QCOMPARE(focused(t), t.bidButton(open.front()));
  press(t, Qt::Key_Right);
  QCOMPARE(focused(t), t.bidButton(open[1]));
  press(t, Qt::Key_Left);
  press(t, Qt::Key_Left);  // no further than the first
  QCOMPARE(focused(t), t.bidButton(open.front()));
  press(t, Qt::Key_End);
  QCOMPARE(focused(t), t.bidButton(open.back()));
  press(t, Qt::Key_Home);
  QCOMPARE(focused(t), t.bidButton(open.front()));
  press(t, Qt::Key_0 + open.back());
  QCOMPARE(focused(t), t.bidButton(open.back()));
  press(t, Qt::Key_9);  // not on offer: the focus stays
  QCOMPARE(focused(t), t.bidButton(open.back()));
  press(t, Qt::Key_Return);
  QCOMPARE(t.state().deal.Bids[Seat::Human], open.back());
}

void KeyboardModeTest::theHandIsPlayedByKeys() {
  TableFixture t(11);
  dealByKeys(t);
  QVERIFY(t.humanMustBid());
  press(t, Qt::Key_Space);  // the first open bid
  QVERIFY(t.humanMustPlay());

  std::vector<int> hand = t.handRow();
  QCOMPARE(focused(t), t.card(hand.front()));
  press(t, Qt::Key_Right);
  QCOMPARE(focused(t), t.card(hand[1]));
  press(t, Qt::Key_End);
  QCOMPARE(focused(t), t.card(hand.back()));
  press(t, Qt::Key_Home);
  QCOMPARE(focused(t), t.card(hand.front()));
  // The focused card plays; a refused one keeps the focus and says why.
  int tries = 0;
  while (t.handRow().size() == hand.size() && tries++ < 3) {
    QWidget* card = focused(t);
    press(t, Qt::Key_Return);
    if (t.handRow().size() == hand.size()) {
      QCOMPARE(t.message(), QStringLiteral("No es una carta válida."));
      QCOMPARE(focused(t), card);
      press(t, Qt::Key_Right);
    }
  }
  QCOMPARE(t.handRow().size(), hand.size() - 1);
  // The focus goes on to a card still held, and the whole deal ends by keys alone.
  for (int step = 0; step < 20 && !t.continueButton()->isVisible(); ++step) {
    if (t.humanMustPlay()) {
      const std::vector<int> row = t.handRow();
      QVERIFY(std::any_of(row.begin(), row.end(),
                          [&](int image) { return t.card(image) == focused(t); }));
      press(t, Qt::Key_Return);
      if (t.message() == QStringLiteral("No es una carta válida.")) press(t, Qt::Key_Right);
    } else {
      t.settle();
    }
  }
  QVERIFY(t.continueButton()->isVisible());
  QCOMPARE(focused(t), t.continueButton());
}

void KeyboardModeTest::tabGoesFromGroupToGroup() {
  TableFixture t(5);
  dealByKeys(t);
  QVERIFY(t.humanMustBid());
  QWidget* bid = focused(t);
  // While bidding, Tab reads the hand and comes back; nothing is played or bid.
  press(t, Qt::Key_Tab);
  QCOMPARE(focused(t), t.card(t.handRow().front()));
  press(t, Qt::Key_Right);
  press(t, Qt::Key_Return);
  QVERIFY(t.humanMustBid());
  QCOMPARE(t.handRow().size(), std::size_t{3});
  press(t, Qt::Key_Tab);
  QCOMPARE(focused(t), bid);
  press(t, Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(focused(t), t.card(t.handRow().front()));
  // The menu's shortcuts are untouched: F3 marks the hint's bid.
  press(t, Qt::Key_Tab);
  press(t, Qt::Key_F3);
  bool hinted = false;
  for (int k = 0; k <= 3; ++k) hinted |= t.bidButton(k)->accessibleDescription() == "Pista";
  QVERIFY(hinted);
}

void KeyboardModeTest::handCardsAsAScreenReaderFindsThem() {
  TableFixture t(11);
  t.begin(threeCardDeals());
  t.settle();
  QTest::mouseClick(t.continueButton(), Qt::LeftButton);
  t.settle();
  t.clickFirstEnabledBid();
  t.settle();
  QVERIFY(t.humanMustPlay());
  const std::vector<int> hand = t.handRow();
  for (std::size_t i = 0; i < hand.size(); ++i) {
    QAccessibleInterface* card = QAccessible::queryAccessibleInterface(t.card(hand[i]));
    // Only the last card shows whole; the others show a strip of 360 twips.
    QCOMPARE(card->rect().width(), i + 1 == hand.size() ? px(1065) : px(360));
    QCOMPARE(card->actionInterface()->actionNames().value(0), PlayableCard::kPlayAction);
    QVERIFY(!card->state().invisible);
  }
  // A computer's faces wait off the table: nothing of them is reported.
  int offTable = 0;
  for (int image = 0; image < kCardImages; ++image) {
    QWidget* face = t.card(image);
    if (face->isVisible() && !t.window().table()->rect().intersects(face->geometry())) {
      ++offTable;
      QVERIFY(QAccessible::queryAccessibleInterface(face)->state().invisible);
    }
  }
  QVERIFY(offTable > 0);
  // "Jugar" plays as a click does: a refused card stays, a legal one goes.
  for (const int image : hand) {
    QAccessible::queryAccessibleInterface(t.card(image))
        ->actionInterface()
        ->doAction(PlayableCard::kPlayAction);
    t.settle();
    if (t.handRow().size() < hand.size()) break;
    QCOMPARE(t.message(), QStringLiteral("No es una carta válida."));
  }
  QCOMPARE(t.handRow().size(), hand.size() - 1);
}

QTEST_MAIN(KeyboardModeTest)
#include "keyboard_mode_test.moc"
