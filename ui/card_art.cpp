#include "ui/card_art.h"

#include <QFile>
#include <QFont>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QtMath>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <span>

// The resource initialiser lives in a static library and the macro declares it at global scope,
// so it has to be called from outside our namespace.
static void initAssetsOnce() {
  [[maybe_unused]] static const bool done = [] {
    Q_INIT_RESOURCE(assets);
    return true;
  }();
}

namespace vantrel {
namespace {

// ---- Look of each suit -------------------------------------------------------------------

enum class PipShape { Round, Long };

struct SuitLook {
  const char* emblem;  // resource path
  PipShape shape;
  // Where a hand holds a long emblem, as a fraction of its length from the top.
  double grip;
  QRgb ink;        // indices and frame
  QRgb primary;    // the figures' clothing
  QRgb secondary;  // their hose, hats and mantles
  int pintas;      // breaks in the top and bottom frame lines
};

// Indexed by Suit - 1: Bastos, Copas, Espadas, Oros.
constexpr std::array<SuitLook, 4> kSuits{{
    {":/emblems/bastos.svg", PipShape::Long, 0.84, 0xff3f6318, 0xff4e7f2a, 0xffb0642a, 3},
    {":/emblems/copas.svg", PipShape::Round, 0.0, 0xffb3141e, 0xffb8262e, 0xffe0b23a, 1},
    {":/emblems/espadas.svg", PipShape::Long, 0.83, 0xff1d3f9a, 0xff2d56a8, 0xffc0392b, 2},
    {":/emblems/oros.svg", PipShape::Round, 0.0, 0xff9a6400, 0xffd09a1c, 0xff2f5fa8, 0},
}};

const SuitLook& look(Suit s) {
  return kSuits.at(static_cast<std::size_t>(toInt(s) - 1));
}

// ---- Layout tables -----------------------------------------------------------------------

// A placed emblem, in card pixels: centre, height and clockwise tilt in degrees.
struct Pip {
  double x, y, size, angle;
};

// Coins and cups stand in columns; swords and clubs in rows leaning gently together.
constexpr std::array<Pip, 2> kRound2{{{35.5, 29, 21, 0}, {35.5, 67, 21, 0}}};
constexpr std::array<Pip, 3> kRound3{{{35.5, 24, 18, 0}, {35.5, 48, 18, 0}, {35.5, 72, 18, 0}}};
constexpr std::array<Pip, 4> kRound4{
    {{24, 30, 19, 0}, {47, 30, 19, 0}, {24, 66, 19, 0}, {47, 66, 19, 0}}};
constexpr std::array<Pip, 5> kRound5{
    {{23, 27, 17, 0}, {48, 27, 17, 0}, {35.5, 48, 17, 0}, {23, 69, 17, 0}, {48, 69, 17, 0}}};
constexpr std::array<Pip, 6> kRound6{{{24, 25, 17, 0},
                                      {47, 25, 17, 0},
                                      {24, 48, 17, 0},
                                      {47, 48, 17, 0},
                                      {24, 71, 17, 0},
                                      {47, 71, 17, 0}}};
constexpr std::array<Pip, 7> kRound7{{{23, 23, 15.5, 0},
                                      {48, 23, 15.5, 0},
                                      {35.5, 35.5, 15.5, 0},
                                      {23, 48, 15.5, 0},
                                      {48, 48, 15.5, 0},
                                      {23, 73, 15.5, 0},
                                      {48, 73, 15.5, 0}}};

constexpr std::array<Pip, 2> kLong2{{{35.5, 48, 64, -27}, {35.5, 48, 64, 27}}};
constexpr std::array<Pip, 3> kLong3{{{35.5, 48, 62, -31}, {35.5, 48, 62, 31}, {35.5, 48, 66, 0}}};
constexpr std::array<Pip, 4> kLong4{
    {{25, 30.5, 34, 6}, {46, 30.5, 34, -6}, {25, 65.5, 34, 6}, {46, 65.5, 34, -6}}};
constexpr std::array<Pip, 5> kLong5{{{20, 30.5, 34, 5},
                                     {35.5, 30.5, 34, 0},
                                     {51, 30.5, 34, -5},
                                     {25, 65.5, 34, 6},
                                     {46, 65.5, 34, -6}}};
constexpr std::array<Pip, 6> kLong6{{{20, 30.5, 34, 5},
                                     {35.5, 30.5, 34, 0},
                                     {51, 30.5, 34, -5},
                                     {20, 65.5, 34, 5},
                                     {35.5, 65.5, 34, 0},
                                     {51, 65.5, 34, -5}}};
constexpr std::array<Pip, 7> kLong7{{{18, 33, 30, 3},
                                     {29.5, 33, 30, 1},
                                     {41.5, 33, 30, -1},
                                     {53, 33, 30, -3},
                                     {20, 65.5, 34, 5},
                                     {35.5, 65.5, 34, 0},
                                     {51, 65.5, 34, -5}}};

struct RankLayout {
  std::span<const Pip> round;
  std::span<const Pip> longPips;
};

// Rank positions 1 to 6: the cards 2 to 7.
constexpr std::array<RankLayout, 6> kPipLayouts{{
    {kRound2, kLong2},
    {kRound3, kLong3},
    {kRound4, kLong4},
    {kRound5, kLong5},
    {kRound6, kLong6},
    {kRound7, kLong7},
}};

// A figure's emblem, in figure-drawing units (100 x 150). A round emblem is placed by its
// centre; a long one by the point where the hand grips it.
struct Figure {
  const char* drawing;
  Pip round;
  Pip held;
};

// Rank positions 7 to 9: Sota, Caballo, Rey.
constexpr std::array<Figure, 3> kFigures{{
    {":/figures/sota.svg", {73, 57, 27, 0}, {69, 70, 80, 6}},
    {":/figures/caballo.svg", {79, 43, 25, 0}, {74.5, 54.5, 58, 12}},
    {":/figures/rey.svg", {71.5, 59, 27, 0}, {67.5, 72.5, 82, 4}},
}};

constexpr std::array<const char*, 10> kIndexText{"1", "2", "3",  "4",  "5",
                                                 "6", "7", "10", "11", "12"};

constexpr QRectF kCardRect{0, 0, 71, 96};
constexpr QRectF kFigureRect{9, 8, 53, 79.5};
constexpr QPointF kCardCentre{35.5, 48};
constexpr double kFrameInset = 3.5;
constexpr QRgb kPaper = 0xfffffbf2;

// ---- Renderers and cache -------------------------------------------------------------------

QColor shade(QRgb c) {
  return QColor(c).darker(150);
}

// Figures and the wreath carry placeholder colours that take the suit's palette.
QByteArray recoloured(QByteArray svg, Suit suit) {
  const SuitLook& l = look(suit);
  svg.replace("#ff00ff", QColor(l.primary).name().toLatin1());
  svg.replace("#800080", shade(l.primary).name().toLatin1());
  svg.replace("#00ffff", QColor(l.secondary).name().toLatin1());
  svg.replace("#008080", shade(l.secondary).name().toLatin1());
  return svg;
}

QByteArray resource(const char* path) {
  initAssetsOnce();
  QFile file(QString::fromLatin1(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using RendererCache = std::map<QString, std::unique_ptr<QSvgRenderer>>;

RendererCache& renderers() {
  static RendererCache cache;
  return cache;
}

// The drawings used by many pictures are parsed once, until released.
QSvgRenderer& renderer(const char* path) {
  auto& slot = renderers()[QString::fromLatin1(path)];
  if (!slot) slot = std::make_unique<QSvgRenderer>(resource(path));
  return *slot;
}

// A drawing in a suit's colours serves a single face, so it is parsed for it alone.
std::unique_ptr<QSvgRenderer> recolouredRenderer(const char* path, Suit palette) {
  return std::make_unique<QSvgRenderer>(recoloured(resource(path), palette));
}

QPixmap cached(const QString& key, QSize size, qreal dpr,
               const std::function<void(QPainter&)>& paint) {
  static QHash<QString, QPixmap> cache;
  const QString fullKey =
      QStringLiteral("%1/%2x%3@%4").arg(key).arg(size.width()).arg(size.height()).arg(dpr);
  if (auto it = cache.constFind(fullKey); it != cache.constEnd()) return *it;
  QPixmap pm(QSize(qCeil(size.width() * dpr), qCeil(size.height() * dpr)));
  pm.setDevicePixelRatio(dpr);
  pm.fill(Qt::transparent);
  {
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    paint(p);
  }
  cache.insert(fullKey, pm);
  return pm;
}

// ---- Painting ------------------------------------------------------------------------------

// Draws a suit's emblem centred on (x, y), `size` tall, tilted clockwise by `angle`.
void paintEmblem(QPainter& p, Suit suit, const Pip& at) {
  QSvgRenderer& r = renderer(look(suit).emblem);
  const QSizeF vb = r.viewBoxF().size();
  const double width = at.size * vb.width() / vb.height();
  p.save();
  p.translate(at.x, at.y);
  p.rotate(at.angle);
  r.render(&p, QRectF(-width / 2, -at.size / 2, width, at.size));
  p.restore();
}

void paintPaper(QPainter& p) {
  p.setPen(QPen(QColor(0x8a, 0x82, 0x74), 1));
  p.setBrush(QColor(kPaper));
  p.drawRoundedRect(kCardRect.adjusted(0.5, 0.5, -0.5, -0.5), 4.5, 4.5);
}

// The frame line; its breaks at the top-left and bottom-right tell the suit on a fanned hand.
void paintFrame(QPainter& p, Suit suit) {
  const SuitLook& l = look(suit);
  const QRectF f = kCardRect.adjusted(kFrameInset, kFrameInset, -kFrameInset, -kFrameInset);
  constexpr double kRadius = 2.5;
  constexpr double kFirstBreak = 8;
  constexpr double kBreakPitch = 4.5;
  constexpr double kBreakWidth = 2.5;
  QPainterPath path;
  // Top line from left to right, leaving the breaks open; the rest of the frame is whole.
  double x = f.left() + kRadius;
  path.moveTo(x, f.top());
  for (int i = 0; i < l.pintas; ++i) {
    const double gap = f.left() + kFirstBreak + i * kBreakPitch;
    path.lineTo(gap, f.top());
    path.moveTo(gap + kBreakWidth, f.top());
  }
  path.lineTo(f.right() - kRadius, f.top());
  path.quadTo(f.right(), f.top(), f.right(), f.top() + kRadius);
  path.lineTo(f.right(), f.bottom() - kRadius);
  path.quadTo(f.right(), f.bottom(), f.right() - kRadius, f.bottom());
  for (int i = 0; i < l.pintas; ++i) {
    const double gap = f.right() - kFirstBreak - i * kBreakPitch;
    path.lineTo(gap, f.bottom());
    path.moveTo(gap - kBreakWidth, f.bottom());
  }
  path.lineTo(f.left() + kRadius, f.bottom());
  path.quadTo(f.left(), f.bottom(), f.left(), f.bottom() - kRadius);
  path.lineTo(f.left(), f.top() + kRadius);
  path.quadTo(f.left(), f.top(), f.left() + kRadius, f.top());
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(l.ink), 1.0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.drawPath(path);
}

// The small emblem under each index: in a fanned hand only the cards' left edges show,
// and it tells the suit there by its shape, without the colour.
constexpr Pip kCornerRound{10.5, 23, 8, 0};
constexpr Pip kCornerLong{10.5, 25.5, 14, 0};

// On a clear patch of paper, so that it stays sharp where a figure or a pip comes close.
void paintCornerEmblem(QPainter& p, Suit suit) {
  const Pip& at = look(suit).shape == PipShape::Round ? kCornerRound : kCornerLong;
  const QSizeF vb = renderer(look(suit).emblem).viewBoxF().size();
  const double width = at.size * vb.width() / vb.height();
  constexpr double kMargin = 1;
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(kPaper));
  p.drawRoundedRect(QRectF(at.x - width / 2 - kMargin, at.y - at.size / 2 - kMargin,
                           width + 2 * kMargin, at.size + 2 * kMargin),
                    kMargin, kMargin);
  p.restore();
  paintEmblem(p, suit, at);
}

// The Spanish index in the top-left corner and, upside down, in the bottom-right one, each
// with the suit's emblem below it.
void paintIndices(QPainter& p, Suit suit, int rankPosition) {
  QFont font(QStringLiteral("DejaVu Serif Condensed"));
  font.setBold(true);
  font.setPixelSize(11);
  font.setStretch(rankPosition >= 7 ? QFont::Condensed : QFont::Unstretched);
  p.setFont(font);
  p.setPen(QColor(look(suit).ink));
  const QString text = QString::fromLatin1(kIndexText.at(static_cast<std::size_t>(rankPosition)));
  const QRectF box(4.5, 5, 13, 12);
  for (int corner = 0; corner < 2; ++corner) {
    p.save();
    if (corner == 1) {
      p.translate(kCardCentre);
      p.rotate(180);
      p.translate(-kCardCentre);
    }
    p.drawText(box, Qt::AlignCenter, text);
    paintCornerEmblem(p, suit);
    p.restore();
  }
}

void paintAs(QPainter& p, Suit suit) {
  recolouredRenderer(":/ornaments/wreath.svg", suit)->render(&p, QRectF(7.5, 21, 56, 56));
  if (look(suit).shape == PipShape::Round) {
    paintEmblem(p, suit, {35.5, 48, 36, 0});
  } else {
    paintEmblem(p, suit, {35.5, 48.5, 74, 0});
  }
}

void paintFigure(QPainter& p, Suit suit, const Figure& fig) {
  const std::unique_ptr<QSvgRenderer> drawing = recolouredRenderer(fig.drawing, suit);
  QSvgRenderer& r = *drawing;
  const QRectF vb = r.viewBoxF();
  const double scale = kFigureRect.width() / vb.width();
  const auto toCard = [&](QRectF rect) {
    return QRectF(kFigureRect.left() + rect.left() * scale, kFigureRect.top() + rect.top() * scale,
                  rect.width() * scale, rect.height() * scale);
  };
  r.render(&p, QStringLiteral("figure"), toCard(r.boundsOnElement(QStringLiteral("figure"))));
  const SuitLook& l = look(suit);
  Pip at = l.shape == PipShape::Round ? fig.round : fig.held;
  at = {kFigureRect.left() + at.x * scale, kFigureRect.top() + at.y * scale, at.size * scale,
        at.angle};
  if (l.shape == PipShape::Long) {
    // Move from the grip to the emblem's centre along its tilted axis.
    const double along = (l.grip - 0.5) * at.size;
    at.x += along * qSin(qDegreesToRadians(at.angle));
    at.y -= along * qCos(qDegreesToRadians(at.angle));
  }
  paintEmblem(p, suit, at);
  r.render(&p, QStringLiteral("hand"), toCard(r.boundsOnElement(QStringLiteral("hand"))));
}

void paintFace(QPainter& p, int imageIndex) {
  const Suit suit = cardFromImageIndex(imageIndex).suit;
  const int rankPosition = imageIndex % 10;
  paintPaper(p);
  paintFrame(p, suit);
  if (rankPosition == 0) {
    paintAs(p, suit);
  } else if (rankPosition <= 6) {
    const RankLayout& layout = kPipLayouts.at(static_cast<std::size_t>(rankPosition - 1));
    for (const Pip& pip : look(suit).shape == PipShape::Round ? layout.round : layout.longPips) {
      paintEmblem(p, suit, pip);
    }
  } else {
    paintFigure(p, suit, kFigures.at(static_cast<std::size_t>(rankPosition - 7)));
  }
  paintIndices(p, suit, rankPosition);
}

// Fits an emblem into a square; swords and clubs lie on a diagonal to use its length.
void paintEmblemInBox(QPainter& p, Suit suit, QRectF box, double diagonal = 45) {
  const double side = qMin(box.width(), box.height());
  const QPointF c = box.center();
  if (look(suit).shape == PipShape::Round) {
    paintEmblem(p, suit, {c.x(), c.y(), side * 0.92, 0});
  } else {
    paintEmblem(p, suit, {c.x(), c.y(), side * 1.3, diagonal});
  }
}

// The icon is drawn only in the sizes asked for. It offers the three that title bars and
// task bars use, so the window system is not sent large ones nobody shows.
class ProgramIconEngine final : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    if (size.isEmpty()) return {};
    return cached(QStringLiteral("icon"), size, 1.0, [size](QPainter& p) {
      renderer(":/icons/vantrel.svg").render(&p, QRectF(QPointF(), size));
    });
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    return {{16, 16}, {32, 32}, {48, 48}};
  }
  QString key() const override { return QStringLiteral("vantrel"); }
  QIconEngine* clone() const override { return new ProgramIconEngine; }
};

constexpr std::array<Suit, 4> kAllSuits{Suit::Oros, Suit::Copas, Suit::Espadas, Suit::Bastos};

// A card's art at `size`, drawn in card units.
QPixmap cachedCard(const QString& key, QSize size, qreal dpr,
                   const std::function<void(QPainter&)>& paint) {
  if (size == CardArt::kCardSize) return cached(key, size, dpr, paint);
  return cached(key, size, dpr, [&](QPainter& p) {
    p.scale(size.width() / kCardRect.width(), size.height() / kCardRect.height());
    paint(p);
  });
}

}  // namespace

QPixmap CardArt::face(int imageIndex, qreal devicePixelRatio) {
  return faceAt(imageIndex, kCardSize, devicePixelRatio);
}

QPixmap CardArt::faceAt(int imageIndex, QSize size, qreal devicePixelRatio) {
  if (imageIndex < 0 || imageIndex >= kCardImages || size.isEmpty()) return {};
  return cachedCard(QStringLiteral("face%1").arg(imageIndex), size, devicePixelRatio,
                    [imageIndex](QPainter& p) { paintFace(p, imageIndex); });
}

QPixmap CardArt::back(qreal devicePixelRatio) {
  return backAt(kCardSize, devicePixelRatio);
}

QPixmap CardArt::backAt(QSize size, qreal devicePixelRatio) {
  if (size.isEmpty()) return {};
  return cachedCard(QStringLiteral("back"), size, devicePixelRatio,
                    [](QPainter& p) { renderer(":/back.svg").render(&p, kCardRect); });
}

QPixmap CardArt::emblem(Suit suit, QSize size, qreal devicePixelRatio) {
  if (suit == Suit::None || size.isEmpty()) return {};
  return cached(QStringLiteral("emblem%1").arg(toInt(suit)), size, devicePixelRatio,
                [suit, size](QPainter& p) { paintEmblemInBox(p, suit, QRectF(QPointF(), size)); });
}

QIcon CardArt::programIcon() {
  return QIcon(new ProgramIconEngine);
}

void CardArt::releaseRenderers() {
  renderers().clear();
}

QPixmap CardArt::logo(qreal devicePixelRatio) {
  return cached(QStringLiteral("logo"), {133, 132}, devicePixelRatio, [](QPainter& p) {
    renderer(":/logo.svg").render(&p, QRectF(0, 0, 133, 132));
    // The four emblems ride the ring, the sword and the club along it.
    constexpr double kRing = 45;
    constexpr std::array<double, 4> kTilt{0, 0, 45, -45};
    for (std::size_t i = 0; i < kAllSuits.size(); ++i) {
      const double a = qDegreesToRadians(-135.0 + 90.0 * static_cast<double>(i));
      const QPointF c(66.5 + kRing * qCos(a), 66 + kRing * qSin(a));
      paintEmblemInBox(p, kAllSuits.at(i), QRectF(c - QPointF(10.5, 10.5), QSizeF(21, 21)),
                       kTilt.at(i));
    }
  });
}

QPixmap CardArt::deckCredit(qreal devicePixelRatio) {
  return cached(QStringLiteral("deckCredit"), {125, 46}, devicePixelRatio, [](QPainter& p) {
    p.setPen(QPen(QColor(0x06, 0x3d, 0x18), 1));
    p.setBrush(QColor(0x13, 0x72, 0x34));
    p.drawRoundedRect(QRectF(0.5, 0.5, 124, 45), 5, 5);
    // A fan of the four Ases over a back.
    constexpr double kScale = 0.4;
    const std::array<int, 5> cards{-1, asImageIndex(Suit::Bastos), asImageIndex(Suit::Copas),
                                   asImageIndex(Suit::Espadas), asImageIndex(Suit::Oros)};
    for (std::size_t i = 0; i < cards.size(); ++i) {
      p.save();
      p.translate(16 + 23.0 * static_cast<double>(i), 24);
      p.rotate(-10 + 5.0 * static_cast<double>(i));
      p.scale(kScale, kScale);
      p.translate(-kCardCentre);
      if (cards.at(i) < 0) {
        renderer(":/back.svg").render(&p, kCardRect);
      } else {
        paintFace(p, cards.at(i));
      }
      p.restore();
    }
  });
}

QPixmap CardArt::contactBanner(qreal devicePixelRatio) {
  return cached(QStringLiteral("contactBanner"), {156, 48}, devicePixelRatio, [](QPainter& p) {
    renderer(":/banner.svg").render(&p, QRectF(0, 0, 156, 48));
    for (std::size_t i = 0; i < kAllSuits.size(); ++i) {
      const double x = 56 + 25.0 * static_cast<double>(i);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(kPaper));
      p.drawEllipse(QPointF(x + 11, 24), 11.5, 11.5);
      paintEmblemInBox(p, kAllSuits.at(i), QRectF(x + 1, 14, 20, 20));
    }
  });
}

}  // namespace vantrel
