/*
 * Builds the "Última baza" dialog. It is a fixed-size green cloth with one card picture and one
 * name label per seat, each at that seat's spot in kPlaces, with a line naming the winner and a
 * "Cerrar" button below. The constructor walks the trick in play order from its leader, reading
 * cards by position but storing the controls by seat. The card faces are drawn last, at the size
 * each picture has by then. openFor is the usual way in: it creates the window, lets it delete
 * itself on close, centres it on the owner and opens it without waiting.
 */
#include "ui/last_trick.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/card_art.h"
#include "ui/card_names.h"
#include "ui/control_look.h"
#include "ui/escape_key.h"
#include "ui/table_layout.h"

namespace vantrel {

namespace {

// A small cloth with the four places of the table's trick, in twips.
constexpr int kClothWidth = 4500;
constexpr int kClothHeight = 4260;
constexpr int kNameWidth = 1335;
constexpr int kNameHeight = 255;
constexpr int kSideTop = 1380;
// Centres a card across the cloth: the left edge sits at half of what the cloth's width leaves
// beside the card.
constexpr int kMiddleLeft = (kClothWidth - kCardWidth) / 2;

// Where a seat's card and name go on the cloth. The name's left edge is not stored because the
// constructor centres the name on its card.
struct Place {
  int cardLeft;
  int cardTop;
  int nameTop;
};
// Bottom, left, top, right.
constexpr PerSeat<Place> kPlaces{{{
    {kMiddleLeft, 2400, 3900},
    {240, kSideTop, kSideTop + kCardHeight + 60},
    {kMiddleLeft, 360, 60},
    {kClothWidth - 240 - kCardWidth, kSideTop, kSideTop + kCardHeight + 60},
}}};

}  // namespace

LastTrickWindow::LastTrickWindow(const LastTrick& trick, const PerSeat<std::string>& names,
                                 QWidget* owner)
    : QDialog(owner) {
  setObjectName(QStringLiteral("frmUltimaBaza"));
  setWindowTitle(QStringLiteral("Última baza"));
  setWindowModality(Qt::WindowModal);
  look::setDesignedFont(this, look::plainFont());

  auto* cloth = new QWidget(this);
  cloth->setObjectName(QStringLiteral("tapete"));
  look::setFixedTwips(cloth, kClothWidth, kClothHeight);
  look::setColours(cloth, look::kTableGreen, QColor(Qt::white));

  // Collected by seat so the faces can be drawn after the layout has fixed the pictures' sizes.
  PerSeat<int> images{};
  // trick.cards is read by play position, from 1 to kSeats. seatAtPosition turns the leader and a
  // position into the seat whose place on the cloth that card takes.
  for (int position = 1; position <= kSeats; ++position) {
    const Seat seat = seatAtPosition(trick.leader, position);
    const auto i = seatIndex(seat);  // the controls' names count from 0
    const Place& at = kPlaces[seat];
    const Card card = trick.cards[position];
    const QString name = look::text(names[seat]);

    auto* picture = look::makeLabel(cloth, QStringLiteral("imgBaza%1").arg(i), at.cardLeft,
                                    at.cardTop, kCardWidth, kCardHeight);
    images[seat] = CardImageIndex(card);
    picture->setAccessibleName(cardName(card) + QStringLiteral(", jugada por ") + name);
    cards_[seat] = picture;

    // Centres the name on its card. The offset is half the difference of the widths, and it goes
    // negative when the name is wider than the card.
    const int nameLeft = at.cardLeft + (kCardWidth - kNameWidth) / 2;
    auto* label = look::makeLabel(cloth, QStringLiteral("lblBaza%1").arg(i), nameLeft, at.nameTop,
                                  kNameWidth, kNameHeight, Qt::AlignHCenter);
    look::setDesignedFont(label, look::boldFont());
    label->setText(name);
    // trick.winner is optional, so with no winner no name is painted yellow.
    if (seat == trick.winner) look::setColours(label, std::nullopt, look::kYellow);
    names_[seat] = label;
  }

  // With no winner, the line reads "Gana la baza: " with nothing after it.
  winner_ = new QLabel(QStringLiteral("Gana la baza: %1")
                           .arg(trick.winner ? look::text(names[*trick.winner]) : QString()),
                       this);
  winner_->setObjectName(QStringLiteral("lblGanador"));
  look::setDesignedFont(winner_, look::boldFont());

  auto* cerrar = new QPushButton(QStringLiteral("Cerrar"), this);
  cerrar->setObjectName(QStringLiteral("cmdCerrar"));
  cerrar->setDefault(true);
  // "Cerrar" accepts while Escape rejects, and both close the window.
  connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(winner_);
  bottom->addStretch();
  bottom->addWidget(cerrar);
  auto* column = new QVBoxLayout(this);
  column->addWidget(cloth);
  column->addLayout(bottom);
  // The dialog takes exactly the cloth plus the bottom row and cannot be resized.
  column->setSizeConstraint(QLayout::SetFixedSize);
  new EscapeKey(this, [this] { reject(); });
  look::followOwner(this);
  // Drawn for the size the cards are shown at.
  for (const Seat seat : kAllSeats) {
    // Each face is scaled to its label's pixel size and the screen's device pixel ratio, so it is
    // drawn sharp at any table size.
    cards_[seat]->setPixmap(
        CardArt::faceAt(images[seat], cards_[seat]->size(), devicePixelRatioF()));
  }
}

LastTrickWindow* LastTrickWindow::openFor(const LastTrick& trick, const PerSeat<std::string>& names,
                                          QWidget* owner) {
  auto* window = new LastTrickWindow(trick, names, owner);
  // The returned pointer is valid only until the window closes.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->adjustSize();
  look::centreOnOwner(window);
  // open() shows the window modal to its owner and returns at once.
  window->open();
  return window;
}

}  // namespace vantrel
