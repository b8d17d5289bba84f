// Every picture of the game renders from the compiled-in art, at the right pixel size for the
// screen's density, and no two card faces look the same.
#include "ui/card_art.h"

#include <QTest>
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

using vantrel::CardArt;
using vantrel::Suit;

namespace {

// One image under test: a display name, its expected size in logical pixels, the least share of
// pixels with nonzero alpha it must have, and a callback that renders it at a given device pixel
// ratio.
struct Picture {
  QString name;
  QSize logical;
  double minOpaque;  // share of painted pixels: cards fill their rectangle, emblems do not
  std::function<QPixmap(qreal)> render;
};

// Builds the list in a fixed order: the kCardImages faces by index, the back, the four suit
// emblems, then logo, deck credit and contact banner. The data function and the test function each
// rebuild it and agree on entries only by index, so the order must not change between calls.
std::vector<Picture> allPictures() {
  std::vector<Picture> list;
  for (int i = 0; i < vantrel::kCardImages; ++i) {
    list.push_back({QStringLiteral("face %1").arg(i), CardArt::kCardSize, 0.9,
                    [i](qreal dpr) { return CardArt::face(i, dpr); }});
  }
  list.push_back({"back", CardArt::kCardSize, 0.9, &CardArt::back});
  for (Suit s : {Suit::Bastos, Suit::Copas, Suit::Espadas, Suit::Oros}) {
    // QString::fromUtf8 on a bare pointer reads up to a terminating null, so the view suitName
    // returns must end in one.
    list.push_back({QString::fromUtf8(vantrel::suitName(s).data()), {33, 33}, 0.1, [s](qreal dpr) {
                      return CardArt::emblem(s, {33, 33}, dpr);
                    }});
  }
  // A minimum of 1.0 means no pixel of the logo may be fully transparent.
  list.push_back({"logo", {133, 132}, 1.0, &CardArt::logo});
  list.push_back({"deck credit", {125, 46}, 0.9, &CardArt::deckCredit});
  list.push_back({"contact banner", {156, 48}, 0.9, &CardArt::contactBanner});
  return list;
}

// Returns true as soon as any pixel differs from the top-left one, so a picture painted in a
// single colour gives false.
bool hasDetail(const QImage& img) {
  const QRgb first = img.pixel(0, 0);
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      if (img.pixel(x, y) != first) return true;
    }
  }
  return false;
}

// Bounds are inclusive through bottom() and right(), so every pixel of the area is visited once;
// for example, 25 matches in a 10×10 area give 0.25.
double share(const QImage& img, QRect area, const std::function<bool(QRgb)>& counts) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) n += counts(img.pixel(x, y)) ? 1 : 0;
  }
  return static_cast<double>(n) / (area.width() * area.height());
}

}  // namespace

class CardArtTest : public QObject {
  Q_OBJECT

 private slots:
  // Each picture gets a row at 1x and at 2x, named like "face 3 @2x" because %g prints 1.0 as "1".
  // A row stores only the index, since the render callback cannot go into test data.
  void picturesRenderAtEachDensity_data() {
    QTest::addColumn<int>("picture");
    QTest::addColumn<qreal>("dpr");
    const std::vector<Picture> pictures = allPictures();
    for (qreal dpr : {1.0, 2.0}) {
      for (std::size_t i = 0; i < pictures.size(); ++i) {
        QTest::addRow("%s @%gx", qPrintable(pictures.at(i).name), dpr)
            << static_cast<int>(i) << dpr;
      }
    }
  }

  void picturesRenderAtEachDensity() {
    QFETCH(int, picture);
    QFETCH(qreal, dpr);
    const Picture p = allPictures().at(static_cast<std::size_t>(picture));
    const QPixmap pm = p.render(dpr);
    QVERIFY(!pm.isNull());
    QCOMPARE(pm.devicePixelRatio(), dpr);
    // At ratio 2.0 a card must be twice kCardSize in each direction, not a scaled-down pixmap.
    QCOMPARE(pm.size(), p.logical * dpr);
    const QImage img = pm.toImage();
    QVERIFY(hasDetail(img));
    // Any alpha above zero counts as painted.
    const double opaque = share(img, img.rect(), [](QRgb c) { return qAlpha(c) > 0; });
    QVERIFY2(opaque >= p.minOpaque, qPrintable(QString::number(opaque)));
  }

  // Paper, frame and indices alone would already tell the faces apart; the emblems and
  // figures in the middle must be there too.
  void facesCarryTheirEmblemsOrFigure() {
    for (int i = 0; i < vantrel::kCardImages; ++i) {
      const QImage img = CardArt::face(i, 1.0).toImage();
      // The pixel at (35,10) is taken as the paper colour; ink is the share of the 43×56 rectangle
      // at (14,20) that differs from it, and it must exceed 0.15.
      const QRgb paper = img.pixel(35, 10);
      const double ink = share(img, QRect(14, 20, 43, 56), [paper](QRgb c) { return c != paper; });
      QVERIFY2(ink > 0.15, qPrintable(QStringLiteral("face %1: %2").arg(i).arg(ink)));
    }
  }

  void facesArePairwiseDifferent() {
    for (qreal dpr : {1.0, 2.0}) {
      // QImage equality compares size, format and every pixel, so each pair of faces must differ
      // somewhere at both densities.
      std::array<QImage, vantrel::kCardImages> faces;
      for (int i = 0; i < vantrel::kCardImages; ++i) faces.at(i) = CardArt::face(i, dpr).toImage();
      for (int a = 0; a < vantrel::kCardImages; ++a) {
        for (int b = a + 1; b < vantrel::kCardImages; ++b) {
          QVERIFY2(faces.at(a) != faces.at(b),
                   qPrintable(QStringLiteral("faces %1 and %2 at %3x").arg(a).arg(b).arg(dpr)));
        }
      }
    }
  }

  // In a fanned hand only a strip at each card's left shows: under the index it carries the
  // suit's emblem on clear paper, the same on every face of the suit, and the four suits
  // differ there by shape alone.
  void handStripShowsTheSuitByShape() {
    // A pixel counts as ink only when its grey level is more than 40 away from the fixed paper
    // colour, so faint tints and soft edges count as paper.
    const auto inkMask = [](const QImage& patch) {
      const QRgb paper = qRgb(0xff, 0xfb, 0xf2);
      std::vector<bool> mask;
      for (int y = 0; y < patch.height(); ++y) {
        for (int x = 0; x < patch.width(); ++x) {
          const QRgb c = patch.pixel(x, y);
          mask.push_back(qAbs(qGray(c) - qGray(paper)) > 40);
        }
      }
      return mask;
    };
    for (int scale : {1, 2}) {
      // The 5×9 patch at (8,19) is in logical pixels; at scale 2 it becomes the 10×18 patch at
      // (16,38).
      const QRect under(QRect(8, 19, 5, 9).topLeft() * scale, QRect(8, 19, 5, 9).size() * scale);
      std::array<std::vector<bool>, 4> masks;
      for (int suit = 0; suit < 4; ++suit) {
        // Faces are taken to run in blocks of ten per suit: suit s uses indices 10s to 10s+9, so
        // all four suits need at least 40 images.
        const int as = suit * 10;
        const QImage first = CardArt::face(as, scale).toImage().copy(under);
        for (int rank = 1; rank < 10; ++rank) {
          QCOMPARE(CardArt::face(as + rank, scale).toImage().copy(under), first);
        }
        masks.at(static_cast<std::size_t>(suit)) = inkMask(first);
        const auto inked = std::count(masks.at(static_cast<std::size_t>(suit)).begin(),
                                      masks.at(static_cast<std::size_t>(suit)).end(), true);
        // At least 4 ink pixels at 1x and 8 at 2x, so an empty patch fails.
        QVERIFY2(inked >= 4 * scale,
                 qPrintable(QStringLiteral("suit %1 @%2x").arg(suit).arg(scale)));
      }
      for (std::size_t a = 0; a < masks.size(); ++a) {
        for (std::size_t b = a + 1; b < masks.size(); ++b) {
          int differ = 0;
          for (std::size_t i = 0; i < masks.at(a).size(); ++i) {
            differ += masks.at(a).at(i) != masks.at(b).at(i) ? 1 : 0;
          }
          // Masks are compared position by position; each pair of suits must differ in at least 3
          // pixels at 1x and 6 at 2x.
          QVERIFY2(
              differ >= 3 * scale,
              qPrintable(
                  QStringLiteral("suits %1 and %2 @%3x: %4").arg(a).arg(b).arg(scale).arg(differ)));
        }
      }
    }
  }

  void picturesAreRenderedOncePerDensity() {
    // An equal cacheKey shows that the second request returned the same pixmap data, while a
    // different density produces a separate render.
    const QPixmap first = CardArt::face(7, 2.0);
    QCOMPARE(CardArt::face(7, 2.0).cacheKey(), first.cacheKey());
    QVERIFY(CardArt::face(7, 1.0).cacheKey() != first.cacheKey());
  }

  void outOfRangeRequestsGiveNoPicture() {
    // Valid indices run from 0 to kCardImages-1, so both values here lie just outside that range.
    QVERIFY(CardArt::face(-1, 1.0).isNull());
    QVERIFY(CardArt::face(vantrel::kCardImages, 1.0).isNull());
    QVERIFY(CardArt::emblem(Suit::None, {33, 33}, 1.0).isNull());
  }

  void programIconOffersSmallAndLargeSizes() {
    const QIcon icon = CardArt::programIcon();
    // QIcon::pixmap may return a smaller pixmap than requested, so an exact size shows that the
    // icon supplies each size itself.
    for (int side : {16, 32, 48, 256}) {
      const QPixmap pm = icon.pixmap(QSize(side, side));
      QCOMPARE(pm.size(), QSize(side, side));
      QVERIFY(hasDetail(pm.toImage()));
    }
    // Other windows load the icon straight from its resource path.
    QVERIFY(!QIcon(QStringLiteral(":/icons/vantrel.svg")).pixmap(32).isNull());
  }
};

// QTEST_MAIN supplies main(); the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(CardArtTest)
#include "card_art_test.moc"
