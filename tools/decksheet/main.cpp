// Paints the whole deck (four rows of ten on the table's green) or the other pictures of the
// game into one PNG, at a chosen device-pixel ratio: vantrel-decksheet deck|extras SCALE FILE.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <array>
#include <cstdio>

#include "ui/card_art.h"

namespace {

// Green used behind the cards, like the table's cloth.
constexpr QColor kCloth{0, 128, 0};
constexpr int kGap = 8;

// The image is allocated in device pixels and tagged with the ratio, so painting uses logical
// coordinates; for example 700x300 at scale 2 is 1400x600 pixels.
QImage sheet(QSize logical, qreal scale, QColor fill) {
  QImage img(logical * scale, QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(scale);
  img.fill(fill);
  return img;
}

QImage deck(qreal scale) {
  const QSize card = vantrel::CardArt::kCardSize;
  QImage img =
      sheet({kGap + 10 * (card.width() + kGap), kGap + 4 * (card.height() + kGap)}, scale, kCloth);
  QPainter p(&img);
  for (int i = 0; i < vantrel::kCardImages; ++i) {
    // Card i goes to column i%10 and row i/10; for example 23 is column 3, row 2.
    p.drawPixmap(kGap + (i % 10) * (card.width() + kGap), kGap + (i / 10) * (card.height() + kGap),
                 vantrel::CardArt::face(i, scale));
  }
  return img;
}

// The back, a fanned hand as the table shows it, the chooser's emblems, the icon, the logo on
// black and the two credits pictures.
QImage extras(qreal scale) {
  using vantrel::CardArt;
  QImage img = sheet({700, 300}, scale, QColor(0xd4, 0xd0, 0xc8));
  QPainter p(&img);
  p.fillRect(QRect(0, 0, 640, 112), kCloth);
  p.drawPixmap(8, 8, CardArt::back(scale));
  // Three backs eight pixels apart, overlapping like a stacked pile.
  for (int i = 0; i < 3; ++i) p.drawPixmap(90 + 8 * i, 8, CardArt::back(scale));
  const std::array<int, 10> hand{0, 4, 9, 11, 16, 22, 27, 33, 38, 39};
  for (std::size_t i = 0; i < hand.size(); ++i) {
    p.drawPixmap(200 + 24 * static_cast<int>(i), 8, CardArt::face(hand.at(i), scale));
  }
  const std::array<vantrel::Suit, 4> suits{vantrel::Suit::Bastos, vantrel::Suit::Copas,
                                           vantrel::Suit::Oros, vantrel::Suit::Espadas};
  for (std::size_t i = 0; i < suits.size(); ++i) {
    // Emblem squares 33 pixels wide at a 40-pixel step.
    const QRect button(8 + 40 * static_cast<int>(i), 124, 33, 33);
    p.fillRect(button, QColor(0xe8, 0xe6, 0xe0));
    p.setPen(Qt::gray);
    p.drawRect(button.adjusted(0, 0, -1, -1));
    p.drawPixmap(button.topLeft(), CardArt::emblem(suits.at(i), {33, 33}, scale));
  }
  int x = 8;
  for (int side : {16, 24, 32, 48, 64}) {
    p.drawPixmap(QRect(x, 170, side, side),
                 CardArt::programIcon().pixmap(QSize(side, side), scale));
    // Icons sit side by side with an 8-pixel gap: x is 8, 32, 64, 104, then 160.
    x += side + 8;
  }
  p.fillRect(QRect(260, 120, 160, 172), Qt::black);
  p.drawPixmap(273, 140, CardArt::logo(scale));
  p.drawPixmap(440, 124, CardArt::deckCredit(scale));
  // The banner is drawn once squeezed into 100x32 on an orange patch, then once at its own size
  // below.
  p.fillRect(QRect(440, 180, 121, 49), QColor(255, 192, 128));
  p.drawPixmap(QRect(448, 188, 100, 32), CardArt::contactBanner(scale));
  p.drawPixmap(440, 240, CardArt::contactBanner(scale));
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 4 || (args.at(1) != "deck" && args.at(1) != "extras")) {
    std::fprintf(stderr, "usage: vantrel-decksheet deck|extras SCALE FILE.png\n");
    return 2;
  }
  const qreal scale = args.at(2).toDouble();
  if (scale <= 0) return 2;
  const QImage img = args.at(1) == "deck" ? deck(scale) : extras(scale);
  // Exit code 1 means the PNG could not be written, which keeps it apart from the usage error's 2.
  return img.save(args.at(3)) ? 0 : 1;
}
