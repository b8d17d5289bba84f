// A paced computer seat thinks, then its card glides; stopping drops either at once and
// neither then reports its end.
#include "ui/card_pace.h"

#include <QSignalSpy>
#include <QtTest>

#include "ui/timing.h"

using vantrel::CardPace;
using vantrel::Seat;

class CardPaceTest : public QObject {
  Q_OBJECT

 private slots:
  void thinksThenGlides() {
    CardPace pace;
    pace.setPace(1);
    QSignalSpy thinking(&pace, &CardPace::thinkingChanged);
    QSignalSpy thought(&pace, &CardPace::thought);
    QSignalSpy moved(&pace, &CardPace::glideMoved);
    QSignalSpy glided(&pace, &CardPace::glided);
    pace.think(Seat::Top);
    QVERIFY(pace.moving());
    QCOMPARE(pace.thinkingSeat(), std::optional(Seat::Top));
    QTRY_COMPARE(thought.count(), 1);
    QCOMPARE(thought.at(0).at(0).value<Seat>(), Seat::Top);
    QCOMPARE(thinking.count(), 2);
    QVERIFY(!thinking.at(1).at(0).value<std::optional<Seat>>().has_value());
    QVERIFY(!pace.moving());

    pace.glide();
    QVERIFY(pace.moving() && pace.gliding());
    QTRY_COMPARE(glided.count(), 1);
    QVERIFY(!pace.moving());
    double last = 0;
    for (const auto& args : moved) {
      QVERIFY(args.at(0).toDouble() >= last);
      last = args.at(0).toDouble();
    }
    QCOMPARE(last, 1.0);
  }

  void stopDropsBothAtOnce() {
    CardPace pace;
    pace.setPace(3);
    QSignalSpy thought(&pace, &CardPace::thought);
    QSignalSpy glided(&pace, &CardPace::glided);
    QSignalSpy thinking(&pace, &CardPace::thinkingChanged);
    pace.think(Seat::Left);
    pace.stop();
    QVERIFY(!pace.moving());
    QCOMPARE(thinking.count(), 2);  // marked, then unmarked at once
    pace.glide();
    pace.stop();
    QVERIFY(!pace.moving());
    // Past the time both would have taken: neither ran on.
    QTest::qWait(static_cast<int>(vantrel::kComputerCardTime.back().count()) + 100);
    QCOMPARE(thought.count(), 0);
    QCOMPARE(glided.count(), 0);
  }
};

QTEST_MAIN(CardPaceTest)
#include "card_pace_test.moc"
