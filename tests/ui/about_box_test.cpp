#include "ui/about_box.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include "ui/fake_desktop.h"
#include "ui/twips.h"

namespace vantrel {

namespace {

void MoveOver(QWidget* widget) {
  const QPointF local(widget->width() / 2.0, widget->height() / 2.0);
  QMouseEvent move(QEvent::MouseMove, local, widget->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &move);
}

bool Underlined(const QLabel* label) {
  return label->font().underline();
}

}  // namespace

class AboutBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void placement_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QPoint>("topLeft");
    // Screen 28800 x 16200 twips, box 5025 x 2115.
    QTest::newRow("middle") << 14400 << 8000 << QPoint(11888, 5885);
    QTest::newRow("near left") << 1000 << 8000 << QPoint(0, 5885);
    QTest::newRow("near right") << 28500 << 8000 << QPoint(28800 - 5025, 5885);
    QTest::newRow("near top") << 14400 << 1000 << QPoint(11888, 0);
    QTest::newRow("near bottom") << 14400 << 16000 << QPoint(11888, 16200 - 2115 - 480);
    QTest::newRow("just clear of the strip") << 14400 << 15720 << QPoint(11888, 13605);
    QTest::newRow("bottom-right corner") << 28800 << 16200 << QPoint(23775, 13605);
    QTest::newRow("off the top-left") << -500 << -500 << QPoint(0, 0);
  }
  void placement() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QPoint, topLeft);
    QCOMPARE(AboutBoxPlaced(x, y, {28800, 16200}, AboutBox::kClientTwips), topLeft);
  }

  void showsWhereItWasPlaced() {
    testing::FakeDesktop desktop;
    AboutBox box(desktop);
    QTimer::singleShot(0, &box, &QDialog::accept);
    box.fShowPosicionado(28500, 16000);
    QCOMPARE(box.pos(), QPoint(px(23775), px(13605)));

    AboutBox centred(desktop);
    QTimer::singleShot(0, &centred, &QDialog::accept);
    centred.fShow();
    QCOMPARE(centred.pos(), QPoint(px(11887), px(7042)));
  }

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
    for (const auto& step : steps) {
      MoveOver(step.over);
      QCOMPARE(Underlined(mail), step.mail);
      QCOMPARE(Underlined(web), step.web);
    }

    for (const QLabel* link : {mail, web}) {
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
    QCOMPARE(desktop.opened, (QStringList{QStringLiteral("mailto:vantrel@example.org"),
                                          QStringLiteral("http://example.org/vantrel")}));
    QVERIFY(box.isVisible());

    QTest::mouseClick(box.logo(), Qt::LeftButton);
    QVERIFY(!box.isVisible());
  }

  void clickOnBackgroundOrLineCloses_data() {
    QTest::addColumn<QPoint>("twipsPoint");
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
    QCOMPARE(box.childAt(at), nullptr);
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(!box.isVisible());
    QVERIFY(desktop.opened.isEmpty());
  }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::AboutBoxTest)
#include "about_box_test.moc"
