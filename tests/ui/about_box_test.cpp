/*
 * Drives AboutBox with a FakeDesktop standing in for the desktop, which records what would be
 * opened. Hovering underlines whichever link the mouse last passed over. Clicking either link
 * opens its address through the desktop. Clicks on the logo, the background or the drawn lines
 * close the box, as do keys that produce a character. Points given in twips are turned into pixels
 * with pxPoint before clicking.
 */
#include "ui/about_box.h"

#include <QLabel>
#include <QMouseEvent>
#include <QtTest>

#include "ui/fake_desktop.h"
#include "ui/twips.h"

namespace vantrel {

namespace {

// Sends one synthetic move with no button to the widget's centre, so the box's hover handling sees
// the mouse over that widget.
void MoveOver(QWidget* widget) {
  const QPointF local(widget->width() / 2.0, widget->height() / 2.0);
  QMouseEvent move(QEvent::MouseMove, local, widget->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &move);
}

// Link highlighting shows only as the underline flag of the label's font.
bool Underlined(const QLabel* label) {
  return label->font().underline();
}

}  // namespace

class AboutBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void hoverUnderlinesOneLinkAtATime() {
    testing::FakeDesktop desktop;
    AboutBox box(desktop);
    box.show();
    QLabel* mail = box.mailLink();
    QLabel* web = box.webLink();
    QVERIFY(!Underlined(mail) && !Underlined(web));

    // Each step: where the mouse moves, then whether mail and web are underlined.
    const struct {
      QWidget* over;
      bool mail, web;
    } steps[] = {
        {mail, true, false}, {box.logo(), true, false},
        {web, false, true},  {box.creditLine(), false, true},
        {mail, true, false}, {&box, false, false},
    };
    // Moving over the logo or the credit line keeps the last link underlined. Only the box's own
    // background clears both.
    for (const auto& step : steps) {
      MoveOver(step.over);
      QCOMPARE(Underlined(mail), step.mail);
      QCOMPARE(Underlined(web), step.web);
    }

    for (const QLabel* link : {mail, web}) {
      // Both links carry a custom 32 by 32 bitmap cursor with its hot spot at the top-left corner.
      QCOMPARE(link->cursor().shape(), Qt::BitmapCursor);
      QCOMPARE(link->cursor().hotSpot(), QPoint(0, 0));
      QCOMPARE(link->cursor().bitmap().size(), QSize(32, 32));
    }
  }

  void characterKeysClose_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << true;
    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
    // Any key that types a character closes the box, letters and space included. Arrows and
    // modifiers on their own do not.
    QTest::newRow("letter") << int(Qt::Key_A) << true;
    QTest::newRow("space") << int(Qt::Key_Space) << true;
    QTest::newRow("left arrow") << int(Qt::Key_Left) << false;
    QTest::newRow("down arrow") << int(Qt::Key_Down) << false;
    QTest::newRow("shift") << int(Qt::Key_Shift) << false;
  }
  void characterKeysClose() {
    QFETCH(int, key);
    QFETCH(bool, closes);
    testing::FakeDesktop desktop;
    AboutBox box(desktop);
    box.show();
    QTest::keyClick(&box, Qt::Key(key));
    QCOMPARE(box.isVisible(), !closes);
  }

  void clicks() {
    testing::FakeDesktop desktop;
    AboutBox box(desktop);
    box.show();

    QTest::mouseClick(box.mailLink(), Qt::LeftButton);
    QTest::mouseClick(box.webLink(), Qt::LeftButton);
    QTest::mouseClick(box.creditLine(), Qt::LeftButton);
    // Only the two links open anything, in click order. The credit line opens nothing and leaves
    // the box open.
    QCOMPARE(desktop.opened, (QStringList{QStringLiteral("mailto:vantrel@example.org"),
                                          QStringLiteral("http://example.org/vantrel")}));
    QVERIFY(box.isVisible());

    QTest::mouseClick(box.logo(), Qt::LeftButton);
    QVERIFY(!box.isVisible());
  }

  void clickOnBackgroundOrLineCloses_data() {
    QTest::addColumn<QPoint>("twipsPoint");
    // These twips points land on bare background or on the two drawn lines, none of which is a
    // child widget.
    QTest::newRow("background") << QPoint(4900, 2000);
    QTest::newRow("Line1") << QPoint(2280, 1500);
    QTest::newRow("Line2") << QPoint(4700, 570);
  }
  void clickOnBackgroundOrLineCloses() {
    QFETCH(QPoint, twipsPoint);
    testing::FakeDesktop desktop;
    AboutBox box(desktop);
    box.show();
    const QPoint at = pxPoint(twipsPoint.x(), twipsPoint.y());
    // The point must hit no child widget, so the click reaches the box itself, which closes
    // without opening anything.
    QCOMPARE(box.childAt(at), nullptr);
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(!box.isVisible());
    QVERIFY(desktop.opened.isEmpty());
  }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::AboutBoxTest)
#include "about_box_test.moc"
