// Card pictures are drawn on demand: nothing before it is needed, a picture as it is first
// shown, the rest after the first paint, each exactly once.
#include "ui/card_faces.h"

#include <QLabel>
#include <QTest>
#include <QWidget>
#include <array>

using vantrel::LazyPictures;

namespace {

constexpr int kPictures = 10;

struct Surface {
  QWidget window;
  LazyPictures* pictures = new LazyPictures(&window);
  std::array<QLabel*, kPictures> labels{};
  std::array<int, kPictures> draws{};

  Surface() {
    window.resize(200, 100);
    for (int i = 0; i < kPictures; ++i) {
      labels.at(i) = new QLabel(&window);
      labels.at(i)->hide();
      pictures->add(labels.at(i), [this, i](qreal dpr) {
        ++draws.at(i);
        QPixmap pm(QSize(4, 4) * dpr);
        pm.setDevicePixelRatio(dpr);
        pm.fill(QColor::fromHsv(i * 30, 255, 255));
        return pm;
      });
    }
  }
  int drawn() const {
    int n = 0;
    for (int d : draws) n += d;
    return n;
  }
};

}  // namespace

class CardFacesTest : public QObject {
  Q_OBJECT

 private slots:
  void nothingIsDrawnBeforeItIsNeeded() {
    Surface s;
    QCOMPARE(s.drawn(), 0);
    QVERIFY(s.labels.at(3)->pixmap().isNull());
  }

  void aPictureIsDrawnWhenFirstShown() {
    Surface s;
    s.labels.at(3)->show();  // before the window: shown with it
    s.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s.window));
    QVERIFY(!s.labels.at(3)->pixmap().isNull());
    QCOMPARE(s.labels.at(3)->pixmap().toImage().pixel(0, 0), QColor::fromHsv(90, 255, 255).rgb());
  }

  void theRestAreDrawnAfterTheFirstPaintOnceEach() {
    Surface s;
    s.window.show();
    QTRY_COMPARE(s.drawn(), kPictures);
    for (int i = 0; i < kPictures; ++i) {
      QCOMPARE(s.draws.at(i), 1);
      QVERIFY(!s.labels.at(i)->pixmap().isNull());
    }
    // Shown later, a picture is not drawn again.
    s.labels.at(5)->show();
    s.labels.at(5)->hide();
    s.labels.at(5)->show();
    QCOMPARE(s.draws.at(5), 1);
  }
};

QTEST_MAIN(CardFacesTest)
#include "card_faces_test.moc"
