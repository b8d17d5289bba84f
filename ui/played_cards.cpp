/*
 * Builds frmCartas, a tool window with a row of ranks, four coloured suit labels and one cell per
 * card image in rows of ten. A card's image index alone decides its cell, and cell i sits in
 * column i % 10 and row i / 10. reset, mark and isMarked keep marked_ and the cells' colours and
 * accessible names in step through paintCell. showBeside puts the window to the right of the
 * table, inside the screen, and shows it modeless. Closing only hides it, so the marks last until
 * the next reset.
 */
#include "ui/played_cards.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <array>

#include "ui/card_access.h"
#include "ui/card_names.h"
#include "ui/control_look.h"
#include "ui/escape_key.h"

namespace vantrel {
namespace {

// The window's fixed client size, in twips.
constexpr int kClientWidth = 3345;
constexpr int kClientHeight = 1860;

struct SuitRow {
  const char* caption;
  QColor colour;
};

// One entry per grid row, in the rows' order: the caption and background of that suit's label. It
// is built once, on the first call.
const std::array<SuitRow, 4>& suitRows() {
  static const std::array<SuitRow, 4> rows{{{"Bastos", QColor(128, 255, 128)},
                                            {"Copas", QColor(255, 128, 128)},
                                            {"Espadas", QColor(128, 255, 255)},
                                            {"Oros", QColor(255, 255, 128)}}};
  return rows;
}

// The cell's background is black when played and light grey otherwise, with black text either way.
// The cell's accessible name is also set to the card and whether it was played.
void paintCell(QLabel* cell, int imageIndex, bool played) {
  look::setColours(cell, played ? QColor(Qt::black) : look::kLightGrey, QColor(Qt::black));
  // The colour alone tells nothing to a screen reader.
  const QString name = cardName(cardFromImageIndex(imageIndex)) +
                       (played ? QStringLiteral(", jugada") : QStringLiteral(", no jugada"));
  nameIfChanged(*cell, name);
}

}  // namespace

frmCartas::frmCartas(QWidget* owner) : QDialog(owner) {
  // No close box: it is closed with "Cerrar" or Esc.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(QStringLiteral("Cartas jugadas."));
  setObjectName(QStringLiteral("frmCartas"));
  look::setDesignedFont(this, look::plainFont());
  look::setFixedTwips(this, kClientWidth, kClientHeight);

  QLabel* header = look::makeLabel(this, QStringLiteral("lblCarta"), 840, 120, 2415, 255);
  header->setText(QStringLiteral("  1   2   3   4    5    6   7    J   Q   K"));
  // The header's spaces were counted for the original font's widths; DejaVu Sans at 7
  // points with a fifth of a pixel between letters puts each rank over its column.
  QFont headerFont = look::plainFont();
  headerFont.setPointSize(7);
  headerFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.2);
  look::setDesignedFont(header, headerFont);

  // The suit labels share the cells' rows: label i is at 360 + 240·i, the same top as cells 10·i
  // to 10·i+9.
  for (int i = 0; i < 4; ++i) {
    QLabel* palo = look::makeLabel(this, QStringLiteral("lblPalo%1").arg(i), 120, 360 + 240 * i,
                                   735, 255, Qt::AlignCenter);
    palo->setText(QString::fromUtf8(suitRows()[i].caption));
    look::setColours(palo, suitRows()[i].colour, palette().color(QPalette::WindowText));
    look::setSingleBorder(palo);
  }

  for (int i = 0; i < kCardImages; ++i) {
    // For example, cell 23 goes to column 3 and row 2, at x = 840 + 720 = 1560 and y = 360 + 480 =
    // 840.
    QLabel* cell = look::makeLabel(this, QStringLiteral("Labelfich%1").arg(i), 840 + 240 * (i % 10),
                                   360 + 240 * (i / 10), 255, 255);
    look::setSingleBorder(cell);
    paintCell(cell, i, false);
    Labelfich_[i] = cell;
  }

  auto* cerrar = new QPushButton(QStringLiteral("Cerrar"), this);
  cerrar->setObjectName(QStringLiteral("cmdCerrar"));
  // The button never becomes the default by taking focus, so Enter does not close the window
  // unless the button itself is pressed.
  cerrar->setAutoDefault(false);
  look::placeTwips(cerrar, 2280, 1440, 975, 375);
  connect(cerrar, &QPushButton::clicked, this, [this] { cmdCerrar_Click(); });

  // Escape hides the window, the same as "Cerrar", and keeps its cells.
  new EscapeKey(this, [this] { hide(); });
}

void frmCartas::reset() {
  for (int i = 0; i < kCardImages; ++i) {
    marked_[i] = false;
    paintCell(Labelfich_[i], i, false);
  }
}

void frmCartas::mark(int imageIndex) {
  // An index outside the deck is ignored.
  if (imageIndex < 0 || imageIndex >= kCardImages) return;
  marked_[imageIndex] = true;
  paintCell(Labelfich_[imageIndex], imageIndex, true);
}

bool frmCartas::isMarked(int imageIndex) const {
  // An index outside the deck reads as not marked.
  return imageIndex >= 0 && imageIndex < kCardImages && marked_[imageIndex];
}

void frmCartas::showBeside(const QWidget& table) {
  look::followOwner(this);
  const QRect frame = table.frameGeometry();
  QPoint at(frame.right() + 1, frame.top());
  if (const QScreen* screen = table.screen()) {
    // Kept on the screen: beside the table when there is room, else against the right edge.
    const QRect room = screen->availableGeometry();
    // Takes the larger of the frame size and the client size, so a window not yet framed is still
    // measured at least at its client size.
    const QSize outer = frameGeometry().size().expandedTo(size());
    // Clamped between the screen's left edge and the last x where the window still fits. For
    // example, with room from 0 to 1919, a 400-wide window and the table ending at 1700, x =
    // min(1701, 1520) = 1520. If the window is wider than the screen, the left edge wins.
    at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - outer.width())));
    at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - outer.height())));
  }
  move(at);
  // show, raise and activateWindow together bring an already visible window to the front as well.
  show();
  raise();
  activateWindow();
}

void frmCartas::cmdCerrar_Click() {
  hide();
}

}  // namespace vantrel
