#include "ui/card_art.h"

#include <QPainter>
#include <QSvgRenderer>

namespace vantrel {
namespace {

void initResources() {
  static const bool done = [] {
    Q_INIT_RESOURCE(assets);
    return true;
  }();
  (void)done;
}

QPixmap blank(QSize size, qreal dpr, QColor fill) {
  QPixmap pm(size * dpr);
  pm.setDevicePixelRatio(dpr);
  pm.fill(fill);
  return pm;
}

QColor suitColour(Suit s) {
  switch (s) {
    case Suit::Bastos: return QColor(90, 110, 30);
    case Suit::Copas: return QColor(190, 30, 30);
    case Suit::Espadas: return QColor(30, 60, 170);
    case Suit::Oros: return QColor(220, 160, 20);
    case Suit::None: break;
  }
  return Qt::gray;
}

}  // namespace

QPixmap CardArt::face(int imageIndex, qreal dpr) {
  initResources();
  QPixmap pm = blank(kCardSize, dpr, Qt::white);
  QPainter p(&pm);
  const Suit suit = suitFromInt(imageIndex / 10 + 1);
  static constexpr std::array<const char*, 10> kRanks{"1", "2", "3", "4", "5", "6", "7", "10", "11", "12"};
  p.setPen(suitColour(suit));
  p.drawRect(QRect(QPoint(0, 0), kCardSize).adjusted(0, 0, -1, -1));
  p.drawText(QRect(QPoint(0, 0), kCardSize), Qt::AlignCenter,
             QString("%1\n%2").arg(kRanks.at(imageIndex % 10)).arg(QString::fromUtf8(suitName(suit).data())));
  return pm;
}

QPixmap CardArt::back(qreal dpr) {
  QPixmap pm = blank(kCardSize, dpr, QColor(150, 20, 30));
  QPainter p(&pm);
  p.setPen(QColor(240, 220, 180));
  for (int i = -96; i < 71; i += 8) p.drawLine(i, 0, i + 96, 96);
  return pm;
}

QPixmap CardArt::emblem(Suit suit, QSize size, qreal dpr) {
  QPixmap pm = blank(size, dpr, Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(suitColour(suit));
  p.drawEllipse(QRectF(QPointF(2, 2), QSizeF(size) - QSizeF(4, 4)));
  return pm;
}

QIcon CardArt::programIcon() {
  initResources();
  return QIcon(QStringLiteral(":/icons/vantrel.svg"));
}

QPixmap CardArt::logo(qreal dpr) {
  initResources();
  QPixmap pm = blank({133, 132}, dpr, Qt::black);
  QPainter p(&pm);
  QSvgRenderer(QStringLiteral(":/icons/vantrel.svg")).render(&p, QRectF(16, 16, 100, 100));
  return pm;
}

QPixmap CardArt::deckCredit(qreal dpr) { return blank({125, 46}, dpr, QColor(250, 240, 210)); }

QPixmap CardArt::contactBanner(qreal dpr) { return blank({156, 48}, dpr, QColor(40, 90, 60)); }

}  // namespace vantrel
