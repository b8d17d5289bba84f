/*
 * Checks that the credits window closes on Escape and on no other key, even when a child label has
 * the focus. It also checks that it opens at 362 by 202, centred on the screen size the fake
 * desktop reports, with its Spanish title. Each test builds its own FakeDesktop and window.
 */
#include "ui/credits_window.h"

#include <QLabel>
#include <QTest>

#include "ui/fake_desktop.h"
#include "ui/twips.h"

namespace vantrel {

class CreditsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Enter and keypad Enter are separate Qt keys, so each gets its own row.
  void onlyEscapeCloses_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << true;
    QTest::newRow("Enter") << int(Qt::Key_Return) << false;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << false;
    QTest::newRow("letter") << int(Qt::Key_A) << false;
    QTest::newRow("space") << int(Qt::Key_Space) << false;
  }
  void onlyEscapeCloses() {
    QFETCH(int, key);
    QFETCH(bool, closes);
    testing::FakeDesktop desktop;
    CreditsWindow window(desktop);
    window.show();
    QTest::keyClick(&window, Qt::Key(key));
    // The window stays visible exactly when the row's key should not close it.
    QCOMPARE(window.isVisible(), !closes);
  }

  void escapeClosesFromAnyControl() {
    testing::FakeDesktop desktop;
    CreditsWindow window(desktop);
    window.show();
    // The key goes to a child label rather than the window, so Escape must close the window
    // whichever control has the focus.
    QLabel* contact = window.findChild<QLabel*>(QStringLiteral("lblContacto0"));
    QVERIFY(contact);
    QTest::keyClick(contact, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
  }

  void opensCentredOnTheScreen() {
    testing::FakeDesktop desktop;
    // The screen is set before the window is built, and the window is never shown, so the
    // constructor must already centre it: (1000 - 362) / 2 = 319 and (800 - 202) / 2 = 299.
    desktop.screen = {twips(1000), twips(800)};
    CreditsWindow window(desktop);
    QCOMPARE(window.size(), QSize(362, 202));
    QCOMPARE(window.pos(), QPoint((1000 - 362) / 2, (800 - 202) / 2));
    QCOMPARE(window.windowTitle(), QStringLiteral("Agradeciemientos"));
  }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::CreditsWindowTest)
#include "credits_window_test.moc"
