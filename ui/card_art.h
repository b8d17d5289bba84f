#pragma once
// The pictures of the game: card faces, the back, the suit emblems, the icon, the logo
// and the credits' pictures. Each is rendered once per size and device-pixel ratio
// from our own vector art and cached, so it stays crisp on any screen.
#include <QIcon>
#include <QPixmap>
#include <QSize>

#include "engine/cards.h"

namespace vantrel {

class CardArt {
 public:
  // 71 x 96 logical pixels.
  static constexpr QSize kCardSize{71, 96};

  static QPixmap face(int imageIndex, qreal devicePixelRatio);  // imgCarta, 0..39
  static QPixmap back(qreal devicePixelRatio);                  // imgTrasera
  // The same drawn for a bigger table: the art is laid out at kCardSize and drawn at
  // `size`, not a smaller picture stretched.
  static QPixmap faceAt(int imageIndex, QSize size, qreal devicePixelRatio);
  static QPixmap backAt(QSize size, qreal devicePixelRatio);
  static QPixmap emblem(Suit suit, QSize size, qreal devicePixelRatio);  // frmPalo buttons
  static QIcon programIcon();  // drawn in each size when that size is first asked for
  static QPixmap logo(qreal devicePixelRatio);           // about box, 133 x 132
  static QPixmap deckCredit(qreal devicePixelRatio);     // credits window, 125 x 46
  static QPixmap contactBanner(qreal devicePixelRatio);  // credits window, 156 x 48

  // Frees the parsed vector art once the pictures that need it are drawn; a later
  // picture parses again what it needs.
  static void releaseRenderers();
};

}  // namespace vantrel
